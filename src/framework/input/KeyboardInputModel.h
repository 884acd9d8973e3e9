#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/input/IInputModel.h"
#include "platform/events/KeyboardEvent.h"

#include <map>
#include <vector>

namespace framework::inline input {

/// Turns keys into actions. A key-down action is active while any of its keys is held; a key-up action fires once.
class KeyboardInputModel : public virtual IInputModel, public virtual IConfigurable {
public:
    /// From key code to its actions, in order and without repeats.
    using KeyTable = std::map<unsigned, std::vector<int>>;

    /// Reads a list of {action, keys}.
    static KeyTable deserializeKeyActions(const Value& records);

    /// Reads "keyDownActions" and "keyUpActions".
    void configure(const Value& entry) override;

    /// Keys that are already held make their actions active without an event.
    void startMonitoring(DisplayObject& target) override;

    /// Active actions end without an event.
    void stopMonitoring() override;
    bool actionIsActive(int action) const override;

    /// Announces the end of every active action; they stay active all the same.
    void clearActiveActions();

protected:
    void sendAction(int action);

private:
    void onKeyDown(const KeyboardEvent& event);
    void onKeyUp(const KeyboardEvent& event);

    KeyTable _keyDownActions;
    KeyTable _keyUpActions;
    bool _active = false;
    /// For each active action, how many of its keys are held.
    std::map<int, int> _actionActivationCounts;
};

} // namespace framework::inline input
