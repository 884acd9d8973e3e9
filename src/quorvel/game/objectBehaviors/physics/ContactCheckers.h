#pragma once

#include "framework/gameEngine/physics/Contact.h"
#include "quorvel/Prelude.h"

#include <span>

namespace quorvel {

/// The contact checkers of a ball against an InvertedPolygonShape. The ball may be on either side; the normal is its.
class ContactCheckers {
public:
    /// Swept, like PreciseContactCheckers::checkCirclePolygonContact().
    static bool checkPreciseCircleInvertedPolygonContact(Contact& contact);

    /// Moving the ball by the negative of the normal leaves it inside and just touching, however far out it was.
    static bool checkOverlapCircleInvertedPolygonContact(Contact& contact);

    /// Polygon::nearestEdgePoint() among the listed edges alone.
    static std::optional<Point> nearestSegmentPoint(Point p, std::span<const Point> points,
                                                    std::span<const int> segments);
};

} // namespace quorvel
