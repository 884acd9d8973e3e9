#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/gameEngine/objects/BehaviorBase.h"
#include "quorvel/game/events/ShapeEvents.h"
#include "quorvel/game/objectBehaviors/IDrawShapeBehavior.h"

namespace quorvel {

/// The rule that a slice must begin and end on edges that can be sliced. It draws a line along the others; which
/// those are is for a subclass to say.
class SliceableEdgesBehaviorBase : public BehaviorBase,
                                   public virtual IConfigurable,
                                   public virtual IDrawShapeBehavior {
public:
    using BehaviorBase::BehaviorBase;

    /// For each edge, the id of the point at which it begins.
    std::vector<int> edgeIDs;

    void configure(const Value& configuration) override;
    void activate(const Value& state = {}) override;
    void deactivate() override;

    /// With shape data, the edge is one of that piece.
    virtual bool getEdgeSliceable(int /*edge*/, const Value& /*shapeData*/ = {}) const { return true; }

    void drawShape(Graphics& graphics, std::span<const Point> points, const BitmapData& fill, Point fillOffset,
                   const Value& shapeData) const override;

protected:
    /// For a slice that this rule accepts, though it may yet be refused.
    virtual void updateSliceData(ShapeSliceData& /*data*/) const {}

    /// For a slice that is being carried out.
    virtual void slice(const ShapeSliceData& /*data*/) {}

private:
    void onShapeSlicing(ShapeSlicingEvent& event);
    void onShapeCheckingSlice(ShapeSlicingEvent& event);
    void onShapeSliced(const ShapeSliceEvent& event);

    std::uint32_t _edgeColor = 0;
    int _edgeWidth = 0;
};

} // namespace quorvel
