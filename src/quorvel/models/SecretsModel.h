#pragma once

#include "framework/IInitializable.h"
#include "framework/collections/LinkedList.h"
#include "framework/configuration/IConfigurable.h"
#include "framework/mvc/IModel.h"
#include "platform/events/KeyboardEvent.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// Switches a secret cursor on and off whenever a configured sequence of keys has been released.
class SecretsModel : public virtual IModel, public virtual IConfigurable, public virtual IInitializable {
public:
    bool secretCursorActivated = false;

    void configure(const Value& configuration) override;
    void initialize(const Value& data = {}) override;

    /// Leaves the cursor as it is.
    void deinitialize() override;

private:
    void onKeyUp(const KeyboardEvent& event);
    void toggleSecretCursor();

    std::vector<unsigned> _secretCursorKeys;
    std::string _secretCursorID;
    std::string _secretCursorUnlockedSoundID;
    LinkedList<unsigned> _lastKeysPressed;
};

} // namespace quorvel
