#pragma once

#include "framework/gameEngine/objects/BehaviorSetup.h"
#include "framework/gameEngine/objects/GraphicSetup.h"

namespace framework::inline gameEngine {

/// The definition of one kind of game object.
class GameObjectSetup : public virtual ICloneable, public virtual IObjectSerializable {
public:
    /// Becomes the objects' typeID and names their pool.
    std::string id;
    int depth = 0;
    std::uint32_t tagsMask = 0;
    /// In drawing order.
    std::vector<Ref<GraphicSetup>> graphics;
    /// In the order of activation.
    std::vector<Ref<BehaviorSetup>> behaviors;

    /// Off for a changed copy of a definition: its objects must not be mixed up with the original's in their pool.
    bool pooled = true;

    Record getInitialState() const { return BehaviorSetup::initialStateOf(behaviors); }

    Ref<ICloneable> clone() const override;
    Record serializeToObject(const Value& context = {}) const override;
    void deserializeFromObject(const Value& record, const Value& context = {}) override;
    const PropertyTable& propertyTable() const override;
};

} // namespace framework::inline gameEngine
