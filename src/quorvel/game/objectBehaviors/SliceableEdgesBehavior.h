#pragma once

#include "quorvel/game/objectBehaviors/SliceableEdgesBehaviorBase.h"

namespace quorvel {

/// Keeps a flag for each edge, which follows the edge through every slice.
class SliceableEdgesBehavior : public SliceableEdgesBehaviorBase {
public:
    using SliceableEdgesBehaviorBase::SliceableEdgesBehaviorBase;

    /// Reads "unsliceableEdges", a list of indices, and "newEdgesSliceable", for the edges that slices make.
    void activate(const Value& state = {}) override;
    void deactivate() override;

    bool getEdgeSliceable(int edge, const Value& shapeData = {}) const override;

protected:
    void updateSliceData(ShapeSliceData& data) const override;
    void slice(const ShapeSliceData& data) override;

private:
    std::vector<bool> _edgesSliceable;
    bool _newEdgesSliceable = true;
};

} // namespace quorvel
