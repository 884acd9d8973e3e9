/*
 * Tests shapes for overlap at their end positions and writes the depth and direction of the
 * overlap into the contact's normal. The circle checks first compare bounding boxes and do the
 * exact geometry only when these meet. The normal is left alone whenever a check returns false.
 */
#include "framework/gameEngine/physics/simple/OverlapContactCheckers.h"

#include "framework/gameEngine/physics/simple/CircleAndPolygon.h"
#include "framework/gameEngine/physics/simple/CircleShape.h"
#include "framework/math/Geometry.h"
#include "framework/math/NearestEdgeSearch.h"
#include "framework/math/Polygon.h"

namespace framework::inline gameEngine {

bool OverlapContactCheckers::checkContactShapeBounds(Contact& contact)
{
    const std::optional<Rectangle> box = contact.shape.shape->getBoundingBox();
    const std::optional<Rectangle> otherBox = contact.otherShape.shape->getBoundingBox();
    // A shape without a box touches nothing. The boxes are in body space, so each is moved to its
    // body's end position before the comparison.
    return box && otherBox &&
           Geometry::rectanglesMeet(box->moved(contact.shape.endPosition),
                                    otherBox->moved(contact.otherShape.endPosition));
}

bool OverlapContactCheckers::checkCircleCircleContact(Contact& contact)
{
    if (!checkContactShapeBounds(contact))
        return false;

    const auto& circle = dynamic_cast<const CircleShape&>(*contact.shape.shape);
    const auto& other = dynamic_cast<const CircleShape&>(*contact.otherShape.shape);
    const Point offset =
        (contact.shape.endPosition + circle.center()) - (contact.otherShape.endPosition + other.center());
    const double reach = circle.radius() + other.radius();
    // Comparing squares spares a square root for circles that do not meet. Radii of 2 and 3 with
    // centres 5 apart give 25 >= 25, so no contact.
    if (Geometry::lengthSquared(offset) >= reach * reach)
        return false;

    const double distance = offset.length();
    // Radii of 2 and 3 with an offset of (4, 0) give (-1, 0), and moving the first circle by (1,
    // 0) leaves the centres 5 apart. Concentric circles have no direction to scale and would
    // divide by zero, so they are separated along x.
    contact.normal = distance > 0 ? offset * (distance - reach) / distance : Point{reach, 0};
    return true;
}

bool OverlapContactCheckers::checkCirclePolygonContact(Contact& contact)
{
    if (!checkContactShapeBounds(contact))
        return false;

    // Binds the end of the movement as center, in the polygon's body space, where its points can
    // be used unchanged.
    const auto [polygon, radius, start, center] = CircleAndPolygon::of(contact);
    NearestEdgeSearch search(center, polygon.points());
    search.considerAll(polygon.closedShape);
    // Empty when the search found no edge to measure against, which counts as no contact.
    const std::optional<Point> nearest = search.point();
    if (!nearest)
        return false;

    const Point offset = center - *nearest;
    const double distance = offset.length();
    // An open polygon is a mere line and has no inside.
    const bool inside = polygon.closedShape && Polygon::pointIsInside(center, polygon.points());
    if (!inside && distance >= radius)
        return false;

    // Outside, a distance of 1 and a radius of 3 give -2: the normal points at the edge, and its
    // negative pushes the circle 2 away. Inside, the offset points away from the edge into the
    // polygon, so the same numbers give 4: 1 to bring the centre back to the edge and 3 to clear
    // it.
    const double depth = inside ? distance + radius : distance - radius;
    // A centre exactly on the edge gives no direction, so the edge's outward normal supplies it.
    // The minus sign makes the negative of the result lead outwards.
    contact.normal = distance > 0 ? offset * depth / distance : search.outwardNormal() * -radius;
    return true;
}

} // namespace framework::inline gameEngine
