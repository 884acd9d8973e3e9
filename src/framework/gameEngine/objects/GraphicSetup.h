#pragma once

#include "framework/ICloneable.h"
#include "framework/IObjectSerializable.h"
#include "platform/geometry/Point.h"

namespace framework::inline gameEngine {

/// The definition of one graphic of a game object.
class GraphicSetup : public virtual ICloneable, public virtual IObjectSerializable {
public:
    std::string id;
    const Class* type = nullptr;
    /// These two hold until the graphic is initialised; from then on its state places it.
    Point position;
    double rotation = 0;
    Value configuration;

    Ref<ICloneable> clone() const override;
    Record serializeToObject(const Value& context = {}) const override;
    void deserializeFromObject(const Value& record, const Value& context = {}) override;
    const PropertyTable& propertyTable() const override;
};

} // namespace framework::inline gameEngine
