/*
 * Finds the first touch of two moving shapes within a step, as a fraction of the step from 0 at
 * the start positions to 1 at the end positions. Each exact test first compares the boxes swept by
 * both movements, which rules out distant pairs cheaply. It then offers its candidate times with
 * their normals to an EarliestImpact, which writes the winner into the contact. Contacts are
 * changed only when an impact is found, and normals are not brought to length 1.
 */
#include "framework/gameEngine/physics/simple/PreciseContactCheckers.h"

#include "framework/gameEngine/physics/simple/CircleAndPolygon.h"
#include "framework/gameEngine/physics/simple/CircleShape.h"
#include "framework/gameEngine/physics/simple/RectangleShape.h"
#include "framework/math/Collisions.h"
#include "framework/math/Geometry.h"
#include "framework/math/MathUtility.h"
#include "framework/math/Polygon.h"

#include <cmath>

namespace framework::inline gameEngine {

namespace {

/// Keeps the earliest of the impacts that it is offered, and of equal ones the first.
class EarliestImpact {
public:
    void offer(double time, Point normal)
    {
        // Strictly less, so the first of equal times stays. An infinite time or NaN fails the
        // comparison and leaves no impact.
        if (time < _time) {
            _time = time;
            _normal = normal;
        }
    }

    bool reportTo(Contact& contact) const
    {
        if (!_normal)
            return false;
        contact.timeOfImpact = _time;
        contact.normal = _normal;
        return true;
    }

private:
    double _time = std::numeric_limits<double>::infinity();
    std::optional<Point> _normal;
};

Point pointAt(double time, Point start, Point end)
{
    return start + (end - start) * time;
}

std::optional<Rectangle> sweptBox(const ContactShape& side)
{
    const std::optional<Rectangle> box = side.shape->getBoundingBox();
    if (!box)
        return std::nullopt;
    // A box 10 wide that moves from x 0 to 30 covers 0 to 40.
    return box->moved(side.startPosition).united(box->moved(side.endPosition));
}

/// When an offset that moves from start to end comes into the range from low to high, along one axis.
double entryTime(double start, double end, double low, double high)
{
    // From 0 to 10 with a range of 4 to 6, the entry is at (4 - 0) / (10 - 0) = 0.4. An offset
    // that starts inside the range never enters it. The divisor can't be zero, as start and end
    // lie on different sides of the limit or end lies on it.
    if (start < low && end >= low)
        return (low - start) / (end - start);
    if (start > high && end <= high)
        return (high - start) / (end - start);
    return Collisions::NO_IMPACT;
}

bool refuseIfBoundsMeet(Contact& contact)
{
    // Boxes that stay apart settle the answer as false, so only pairs that come close end in the
    // Error.
    if (PreciseContactCheckers::checkContactShapeBounds(contact))
        throw Error("Not implemented");
    return false;
}

} // namespace

bool PreciseContactCheckers::checkContactShapeBounds(Contact& contact)
{
    const std::optional<Rectangle> box = sweptBox(contact.shape);
    const std::optional<Rectangle> otherBox = sweptBox(contact.otherShape);
    // A shape without a box meets nothing.
    return box && otherBox && Geometry::rectanglesMeet(*box, *otherBox);
}

bool PreciseContactCheckers::checkCircleCircleContact(Contact& contact)
{
    if (!checkContactShapeBounds(contact))
        return false;

    // The casts throw for other kinds of shape, so this checker must be registered for two
    // circles.
    const auto& circle = dynamic_cast<const CircleShape&>(*contact.shape.shape);
    const auto& other = dynamic_cast<const CircleShape&>(*contact.otherShape.shape);
    // Centres are relative to their bodies, so each is added to both ends of the body's path.
    const Point start = contact.shape.startPosition + circle.center();
    const Point end = contact.shape.endPosition + circle.center();
    const Point otherStart = contact.otherShape.startPosition + other.center();
    const Point otherEnd = contact.otherShape.endPosition + other.center();
    const double time =
        Collisions::circleCircleCollisionTime(circle.radius(), start, end, other.radius(), otherStart, otherEnd);

    EarliestImpact impact;
    // Centres at (0, 0) and (5, 0) at that time give the normal (-5, 0).
    impact.offer(time, pointAt(time, start, end) - pointAt(time, otherStart, otherEnd));
    return impact.reportTo(contact);
}

bool PreciseContactCheckers::checkCirclePolygonContact(Contact& contact)
{
    return checkContactShapeBounds(contact) &&
           sweepCircleAgainstOutline(contact, CircleAndPolygon::of(contact).polygon.closedShape);
}

bool PreciseContactCheckers::sweepCircleAgainstOutline(Contact& contact, bool closed)
{
    const auto [polygon, radius, start, end] = CircleAndPolygon::of(contact);
    const std::span<const Point> points = polygon.points();
    // The points are used as stored, so start and end have to be relative to the polygon's body.
    // This box holds everything the circle can reach on its way, and edges outside it are skipped.
    const Rectangle swept = Rectangle::at(start).united(end).grown(radius);

    EarliestImpact impact;
    for (std::size_t edge = 0; edge < Polygon::edgeCount(points, closed); ++edge) {
        const Point a = points[edge];
        const Point b = Polygon::edgeEnd(points, edge);
        if (!Geometry::rectanglesMeet(Rectangle::at(a).united(b), swept))
            continue;

        // The edge from (0, 0) to (4, 0) gives the normal (0, -4). Its direction follows the order
        // of the points, not the side that the circle comes from.
        impact.offer(Collisions::circleSegmentCollisionTime(radius, start, end, a, b, false), {b.y - a.y, a.x - b.x});
        for (const Point corner : {a, b}) {
            // Beyond the swept box no corner can be met, though rounding may find a root for one that lies a hair
            // beyond the circle's reach.
            if (!Geometry::rectanglesMeet(Rectangle::at(corner), swept))
                continue;
            const double time = Collisions::circlePointCollisionTime(radius, start, end, corner);
            // Neighbouring edges offer their common corner twice, which changes nothing since
            // equal times keep the first.
            impact.offer(time, pointAt(time, start, end) - corner);
        }
    }
    return impact.reportTo(contact);
}

bool PreciseContactCheckers::checkRectangleRectangleContact(Contact& contact)
{
    if (!checkContactShapeBounds(contact))
        return false;

    const Rectangle& own = dynamic_cast<const RectangleShape&>(*contact.shape.shape).bounds;
    const Rectangle& other = dynamic_cast<const RectangleShape&>(*contact.otherShape.shape).bounds;

    // The rectangles meet while the offset between their bodies lies in the box from low to high.
    const Point low{other.left() - own.right(), other.top() - own.bottom()};
    // With own x from 0 to 2 and the other from 0 to 10, the range is -2 to 10. An offset going
    // from -6 to 2 enters it at (-2 + 6) / 8 = 0.5.
    const Point high{other.right() - own.left(), other.bottom() - own.top()};
    // Taking the difference of the positions lets the other rectangle count as standing still.
    const Point start = contact.shape.startPosition - contact.otherShape.startPosition;
    const Point end = contact.shape.endPosition - contact.otherShape.endPosition;
    const double timeX = entryTime(start.x, end.x, low.x, high.x);
    const double timeY = entryTime(start.y, end.y, low.y, high.y);

    // Equal times are corner meeting corner, which rounding in the test of the other axis could lose.
    EarliestImpact impact;
    // Entering the range along x is an impact only if the y offset lies in its own range at that
    // moment. For a corner hit x is offered first, so the normal is (1, 0).
    if (timeX == timeY || MathUtility::between(pointAt(timeX, start, end).y, low.y, high.y))
        impact.offer(timeX, {1, 0});
    if (MathUtility::between(pointAt(timeY, start, end).x, low.x, high.x))
        impact.offer(timeY, {0, 1});
    return impact.reportTo(contact);
}

bool PreciseContactCheckers::checkCircleRectangleContact(Contact& contact)
{
    return refuseIfBoundsMeet(contact);
}

bool PreciseContactCheckers::checkRectanglePolygonContact(Contact& contact)
{
    return refuseIfBoundsMeet(contact);
}

bool PreciseContactCheckers::checkPolygonPolygonContact(Contact& contact)
{
    return refuseIfBoundsMeet(contact);
}

} // namespace framework::inline gameEngine
