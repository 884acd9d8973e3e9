#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/gameEngine/levels/LevelBehaviorBase.h"
#include "framework/gameEngine/objects/GameObject.h"
#include "platform/object/WeakRef.h"
#include "quorvel/game/events/ShapeEvents.h"
#include "quorvel/game/levelBehaviors/RemovedShapesBehaviorConfiguration.h"

namespace quorvel {

/// Answers every cut with an object that looks just like the piece that was cut away, and stands where that was.
class RemovedShapesBehavior : public LevelBehaviorBase, public virtual IConfigurable {
public:
    using LevelBehaviorBase::LevelBehaviorBase;

    static const Class& configurationType();

    void configure(const Value& configuration) override;
    void activate(const Value& state = {}) override;
    void deactivate() override;

private:
    struct RemovedShape {
        /// Seen from the centre, about which the piece turns.
        std::vector<Point> points;
        Point center;
    };

    static RemovedShape getRemovedShapePoints(const ShapeSliceData& data);

    void findShapeObject();
    void onShapeSliced(const ShapeSliceEvent& event);
    void updateRemovedShapeGraphic(const GameObject& piece, const RemovedShape& shape,
                                   const ShapeSliceData& data) const;

    Ref<RemovedShapesBehaviorConfiguration> _config = make<RemovedShapesBehaviorConfiguration>();
    WeakRef<GameObject> _shapeObject;
};

} // namespace quorvel
