/*
 * Moves the seen balls ahead one frame at a time, by straight motion and simple bounces.
 * ballsAfter() computes frames on demand and keeps them, and staysClear() tests a line against a
 * span of them. The outline stays as it was in the sight, so a changed shape calls for a new
 * forecast.
 */
#include "support/quorvel/BallForecast.h"

#include "framework/math/Geometry.h"
#include "framework/math/Polygon.h"
#include "framework/math/Vector.h"

#include <utility>

namespace quorvel {

namespace {

constexpr double FRAME_TIME = 1.0 / 60;

/// They trade their speeds along the line between them, and each keeps its pace.
void bounceOffEachOther(SeenBall& first, SeenBall& second)
{
    const Point between = second.position - first.position;
    const double overlap = first.radius + second.radius - between.length();
    if (overlap <= 0)
        return;
    // Only the speed difference along the line between the centres changes hands. For 60 to the
    // right against 30 to the left, traded is -90, which gives -30 and 60; withLength() then
    // restores the paces, to -60 and 30.
    const Point traded = Vector::component(second.velocity - first.velocity, between);
    first.velocity = (first.velocity + traded).withLength(first.velocity.length());
    second.velocity = (second.velocity - traded).withLength(second.velocity.length());
    first.position -= between.withLength(overlap / 2);
    second.position += between.withLength(overlap / 2);
}

} // namespace

bool BallForecast::staysClear(Point from, Point to, double clearance, int firstFrame, int lastFrame)
{
    for (int frame = firstFrame; frame <= lastFrame; ++frame) {
        for (const SeenBall& ball : ballsAfter(frame)) {
            if (ball.clearanceOf(from, to) < clearance)
                return false;
        }
    }
    return true;
}

const std::vector<SeenBall>& BallForecast::ballsAfter(int frames)
{
    // Index 0 holds the balls as seen, so frame n is there once the size is above n.
    while (std::cmp_less_equal(_frames.size(), frames)) {
        std::vector<SeenBall> balls = _frames.back();
        for (SeenBall& ball : balls)
            ball.position += ball.velocity * FRAME_TIME;
        for (auto ball = balls.begin(); ball != balls.end(); ++ball) {
            for (auto other = ball + 1; other != balls.end(); ++other)
                bounceOffEachOther(*ball, *other);
            // Comes after the ball's last pair of this frame, so no later bounce pushes it back
            // over an edge.
            bounceOffOutline(*ball);
        }
        _frames.push_back(std::move(balls));
    }
    return _frames[frames];
}

void BallForecast::bounceOffOutline(SeenBall& ball) const
{
    // About 1.41 radii long, so with no edge nearer than that, the check after the loop returns.
    Point away{ball.radius, ball.radius};
    for (std::size_t edge = 0; edge < _outline.size(); ++edge) {
        const Point fromEdge =
            ball.position - nearestOnSegment(ball.position, _outline[edge], Polygon::edgeEnd(_outline, edge));
        if (Geometry::lengthSquared(fromEdge) < Geometry::lengthSquared(away))
            away = fromEdge;
    }
    if (away.length() >= ball.radius)
        return;
    ball.position += away.withLength(ball.radius) - away;
    ball.velocity = Vector::reflect(ball.velocity, Vector::perpendicular(away));
}

} // namespace quorvel
