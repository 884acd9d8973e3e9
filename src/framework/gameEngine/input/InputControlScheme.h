#pragma once

#include "framework/ICloneable.h"
#include "framework/IObjectSerializable.h"

#include <map>

namespace framework::inline gameEngine {

/// Which input gives which action. Actions are numbers above 0 that the game defines.
class InputControlScheme : public virtual ICloneable, public virtual IObjectSerializable {
public:
    /// From key code to action.
    using KeyActions = std::map<unsigned, int>;

    /// The identifier of the player's own scheme.
    static constexpr int CUSTOM_ID = 0;
    static constexpr int NO_ACTION = 0;

    /// To and from a list of {key, action}.
    static Array serializeKeyActions(const KeyActions& actions);
    static KeyActions deserializeKeyActions(const Value& records);

    int id = CUSTOM_ID;
    std::string name;

    /// The "down" actions last from the press to the release; the others happen once.
    int mouseDownAction = NO_ACTION;
    int mouseMoveAction = NO_ACTION;
    int mouseUpAction = NO_ACTION;
    KeyActions keyDownActions;
    KeyActions keyUpActions;

    Ref<ICloneable> clone() const override;
    Record serializeToObject(const Value& context = {}) const override;
    void deserializeFromObject(const Value& record, const Value& context = {}) override;
};

} // namespace framework::inline gameEngine
