#pragma once

#include "framework/gameEngine/physics/simple/PhysicsShape.h"

#include <span>
#include <vector>

namespace framework::inline gameEngine {

class PolygonShape : public PhysicsShape {
public:
    static const Class& configurationType();

    /// An open shape has no inside, and no edge from its last point to its first.
    bool closedShape = false;

    const std::vector<Point>& points() const { return _points; }

    /// Copies into the storage that the shape has, so a line that follows a finger allocates nothing.
    void setPoints(std::span<const Point> points);
    void addPoint(Point point);

    void configure(const Value& configuration) override;
    void scale(double scaleX, double scaleY) override;
    std::optional<Rectangle> getBoundingBox() const override { return _bounds; }

protected:
    /// Runs after every change of the points, and gives what getBoundingBox() answers from then on.
    virtual std::optional<Rectangle> updateBounds();

private:
    std::vector<Point> _points;
    std::optional<Rectangle> _bounds;
};

} // namespace framework::inline gameEngine
