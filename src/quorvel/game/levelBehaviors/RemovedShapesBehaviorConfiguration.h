#pragma once

#include "framework/configuration/IConfiguration.h"
#include "framework/gameEngine/objects/GameObjectSetup.h"
#include "quorvel/Prelude.h"

namespace quorvel {

class RemovedShapesBehaviorConfiguration : public virtual IConfiguration {
public:
    std::string shapeObjectTypeID;
    /// What falling pieces are made from. Its record form is "removedShapeTypeID", a key of the context's "objects".
    Ref<GameObjectSetup> removedShapeType;

    Ref<ICloneable> clone() const override;
    Record serializeToObject(const Value& context = {}) const override;
    void deserializeFromObject(const Value& record, const Value& context = {}) override;
};

} // namespace quorvel
