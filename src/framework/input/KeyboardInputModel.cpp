/*
 * Translates the key events of InputManager into numbered actions by two tables. Key-down actions
 * are counted: a press raises the count and sends ACTION, a release lowers it, and ACTION_ENDED
 * goes out when it reaches zero. Key-up actions keep no state. configure() has to fill the tables
 * before startMonitoring(), which looks through them for keys that are already held.
 */
#include "framework/input/KeyboardInputModel.h"

#include "framework/input/InputManager.h"

#include <algorithm>

namespace framework::inline input {

namespace {

// Returns a copy, so a listener that calls configure() while the actions are being sent does not
// destroy the list under the caller's loop.
std::vector<int> actionsOf(const KeyboardInputModel::KeyTable& table, unsigned keyCode)
{
    const auto found = table.find(keyCode);
    return found != table.end() ? found->second : std::vector<int>{};
}

} // namespace

KeyboardInputModel::KeyTable KeyboardInputModel::deserializeKeyActions(const Value& records)
{
    KeyTable table;
    for (const Value& record : records.items()) {
        const int action = record["action"].integerOr(0);
        for (const Value& key : record["keys"].items()) {
            // The first mention of a key creates its empty list. Action 2 on keys 40 and 9, then
            // action 4 on key 9, give 40 the list 2 and 9 the list 2, 4.
            std::vector<int>& actions = table[key.asBits()];
            if (std::ranges::find(actions, action) == actions.end())
                actions.push_back(action);
        }
    }
    return table;
}

void KeyboardInputModel::configure(const Value& entry)
{
    _keyUpActions = deserializeKeyActions(entry["keyUpActions"]);
    _keyDownActions = deserializeKeyActions(entry["keyDownActions"]);
}

void KeyboardInputModel::startMonitoring(DisplayObject& /*target*/)
{
    _active = true;
    _actionActivationCounts.clear();
    InputManager::addEventListener(KeyboardEvent::KEY_DOWN, this, &KeyboardInputModel::onKeyDown);
    InputManager::addEventListener(KeyboardEvent::KEY_UP, this, &KeyboardInputModel::onKeyUp);

    // Counts the held keys, so that their later release finds an entry to lower. If two held keys
    // share an action, its count starts at 2 and the action ends with the second release.
    for (const auto& [keyCode, actions] : _keyDownActions) {
        if (!InputManager::keyIsDown(keyCode))
            continue;
        for (const int action : actions)
            ++_actionActivationCounts[action];
    }
}

void KeyboardInputModel::stopMonitoring()
{
    _active = false;
    _actionActivationCounts.clear();
    InputManager::removeEventListener(KeyboardEvent::KEY_DOWN, this, &KeyboardInputModel::onKeyDown);
    InputManager::removeEventListener(KeyboardEvent::KEY_UP, this, &KeyboardInputModel::onKeyUp);
}

bool KeyboardInputModel::actionIsActive(int action) const
{
    // An entry is erased when its count reaches zero, so its presence is enough.
    return _active && _actionActivationCounts.contains(action);
}

void KeyboardInputModel::clearActiveActions()
{
    // A copy, since a listener may stop the monitoring.
    for (const auto& [action, count] : std::map(_actionActivationCounts)) {
        if (_active)
            dispatchEvent(InputEvent(InputEvent::ACTION_ENDED, action));
    }
}

void KeyboardInputModel::sendAction(int action)
{
    dispatchEvent(InputEvent(InputEvent::ACTION, action));
}

void KeyboardInputModel::onKeyDown(const KeyboardEvent& event)
{
    for (const int action : actionsOf(_keyDownActions, event.keyCode)) {
        // Counted before it is sent, so a listener already finds the action active.
        ++_actionActivationCounts[action];
        sendAction(action);
    }
}

void KeyboardInputModel::onKeyUp(const KeyboardEvent& event)
{
    for (const int action : actionsOf(_keyDownActions, event.keyCode)) {
        const auto held = _actionActivationCounts.find(action);
        // The entry can be missing, for instance when a listener has stopped the monitoring during
        // this loop, which clears the counts.
        if (held != _actionActivationCounts.end() && --held->second == 0) {
            _actionActivationCounts.erase(held);
            dispatchEvent(InputEvent(InputEvent::ACTION_ENDED, action));
        }
    }
    for (const int action : actionsOf(_keyUpActions, event.keyCode))
        sendAction(action);
}

} // namespace framework::inline input
