#pragma once

#include "framework/ICloneable.h"
#include "framework/IObjectSerializable.h"

namespace framework::inline gameEngine {

/// The definition of one behaviour of a game object or of a level.
class BehaviorSetup : public virtual ICloneable, public virtual IObjectSerializable {
public:
    explicit BehaviorSetup(std::string id = {}, const Class* type = nullptr, Value configuration = {});

    /// A new state record with the starting flag of each: {"behaviors": {id: {"active": flag}}}.
    static Record initialStateOf(const std::vector<Ref<BehaviorSetup>>& behaviors);

    std::string id;
    const Class* type;
    bool active = true;
    /// Typed or plain: see deserializeConfiguration().
    Value configuration;

    Ref<ICloneable> clone() const override;
    Record serializeToObject(const Value& context = {}) const override;
    void deserializeFromObject(const Value& record, const Value& context = {}) override;
    const PropertyTable& propertyTable() const override;
};

} // namespace framework::inline gameEngine
