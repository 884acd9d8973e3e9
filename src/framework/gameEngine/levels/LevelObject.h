#pragma once

#include "framework/gameEngine/levels/PropertyValue.h"
#include "platform/geometry/Point.h"

#include <vector>

namespace framework::inline gameEngine {

class GameObjectSetup;

/// The placement of one game object in a level.
class LevelObject : public virtual IObjectSerializable {
public:
    /// What the object is called in the scene.
    std::string id;
    /// Null when the record names no known definition.
    Ref<GameObjectSetup> object;
    Value state = Record();
    Point position;
    /// Made to a copy of the definition, for this placement alone.
    std::optional<std::vector<Ref<PropertyValue>>> properties;

    Record serializeToObject(const Value& context = {}) const override;

    /// Finds the definition in the context's "objects".
    void deserializeFromObject(const Value& record, const Value& context = {}) override;
    const PropertyTable& propertyTable() const override;

private:
    Value objectID() const;
};

} // namespace framework::inline gameEngine
