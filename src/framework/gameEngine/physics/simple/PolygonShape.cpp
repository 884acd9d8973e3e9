/*
 * Keeps a list of points and a bounding box that is worked out on each change instead of each
 * query. Every method that alters the points must therefore end by storing the result of
 * updateBounds().
 */
#include "framework/gameEngine/physics/simple/PolygonShape.h"

#include "framework/gameEngine/physics/ShapeConfigurations.h"
#include "framework/math/Polygon.h"
#include "platform/object/Class.h"

#include <algorithm>

namespace framework::inline gameEngine {

const Class& PolygonShape::configurationType()
{
    return classOf<PolygonShapeConfiguration>();
}

void PolygonShape::setPoints(std::span<const Point> points)
{
    // Not assign(), which must not be given a part of the list itself.
    _points.resize(std::max(_points.size(), points.size()));
    // The source may be a later part of this list. With five points and the last three given, the
    // size stays five, places 2 to 4 are copied forward to 0 to 2, and only then is the list cut
    // to three.
    if (points.data() != _points.data())
        std::ranges::copy(points, _points.begin());
    _points.resize(points.size());
    _bounds = updateBounds();
}

void PolygonShape::addPoint(Point point)
{
    _points.push_back(point);
    _bounds = updateBounds();
}

void PolygonShape::configure(const Value& configuration)
{
    PhysicsShape::configure(configuration);
    const auto polygon = configuration.asObject<PolygonShapeConfiguration>();
    closedShape = polygon->closedShape;
    setPoints(polygon->points);
}

void PolygonShape::scale(double scaleX, double scaleY)
{
    for (Point& point : _points)
        point = {point.x * scaleX, point.y * scaleY};
    _bounds = updateBounds();
}

std::optional<Rectangle> PolygonShape::updateBounds()
{
    return Polygon::bounds(_points);
}

} // namespace framework::inline gameEngine
