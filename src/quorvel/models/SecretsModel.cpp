/*
 * Listens for released keys between initialize() and deinitialize(), and keeps as many of the
 * latest as the configured sequence has. When the two match in order, the secret cursor is
 * toggled.
 */
#include "quorvel/models/SecretsModel.h"

#include "framework/collections/CollectionUtility.h"
#include "framework/input/InputManager.h"
#include "framework/media/SoundManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/ui/CursorManager.h"

#include <algorithm>

namespace quorvel {

void SecretsModel::configure(const Value& configuration)
{
    _secretCursorKeys =
        CollectionUtility::mapArray(configuration["secretCursorKeys"], [](const Value& key) { return key.asBits(); });
    _secretCursorID = configuration["secretCursorID"].textOr("");
    _secretCursorUnlockedSoundID = configuration["secretCursorUnlockedSound"].textOr("");
}

void SecretsModel::initialize(const Value& /*data*/)
{
    // Resets the flag alone; the cursor itself is not touched.
    secretCursorActivated = false;
    _lastKeysPressed.clear();
    InputManager::addEventListener(KeyboardEvent::KEY_UP, this, &SecretsModel::onKeyUp);
}

void SecretsModel::deinitialize()
{
    _lastKeysPressed.clear();
    InputManager::removeEventListener(KeyboardEvent::KEY_UP, this, &SecretsModel::onKeyUp);
}

void SecretsModel::onKeyUp(const KeyboardEvent& event)
{
    _lastKeysPressed.push(event.keyCode);
    // Dropping the oldest key makes the list a sliding window. With a sequence of three, the
    // fourth release pushes out the first, so wrong keys beforehand do no harm. A match does not
    // empty the window.
    if (_lastKeysPressed.length() > std::ssize(_secretCursorKeys))
        _lastKeysPressed.shift();
    if (std::ranges::equal(_lastKeysPressed, _secretCursorKeys))
        toggleSecretCursor();
}

void SecretsModel::toggleSecretCursor()
{
    secretCursorActivated = !secretCursorActivated;
    // The sound accompanies switching on, not off.
    if (secretCursorActivated) {
        CursorManager::setCursor(_secretCursorID);
        SoundManager::playSoundEffect(*ResourceManager::getSound(_secretCursorUnlockedSoundID));
    } else {
        CursorManager::setCursor({});
    }
}

} // namespace quorvel
