/*
 * Checks when a moving circle first touches a point or a segment, given as a fraction of the step
 * from start to end, with NaN for no hit.
 */
#include "framework/math/Collisions.h"

#include "support/Testing.h"

#include <cmath>

using namespace framework;

TEST(Collisions, ACircleHitsOnlyWhatItReachesFromOutsideWithinTheStep)
{
    // The centre has to come within 1 of x = 5, so it touches at x = 4, which is 0.4 of the way.
    EXPECT_DOUBLE_EQ(Collisions::circlePointCollisionTime(1, {0, 0}, {10, 0}, {5, 0}), 0.4);
    EXPECT_DOUBLE_EQ(Collisions::circlePointCollisionTime(1, {0, 0}, {10, 0}, {11, 0}), 1);
    // In turn: too far to the side, already touching at the start, out of reach by 1, and behind
    // the circle.
    for (const Point missed : {Point{5, 2}, {1, 0}, {12, 0}, {-5, 0}})
        EXPECT_TRUE(std::isnan(Collisions::circlePointCollisionTime(1, {0, 0}, {10, 0}, missed))) << missed.x;
    EXPECT_TRUE(std::isnan(Collisions::circlePointCollisionTime(1, {}, {}, {5, 0})));
    // Held to the last bit: the root is divided by 2a, which rounds otherwise than multiplying by 1 / 2a.
    EXPECT_EQ(Collisions::circlePointCollisionTime(1, {0, 0}, {3, 0}, {3, 0.5}), 0.7113248654051871);

    EXPECT_DOUBLE_EQ(Collisions::circleSegmentCollisionTime(1, {0, 0}, {10, 0}, {5, -3}, {5, 3}, false), 0.4);
    EXPECT_DOUBLE_EQ(Collisions::circleSegmentCollisionTime(1, {0, 0}, {10, 0}, {5, 3}, {5, -3}, false), 0.4);
    // The circle meets the segment's line at (5, 0), below its lower end, and with false the end
    // itself does not count.
    EXPECT_TRUE(std::isnan(Collisions::circleSegmentCollisionTime(1, {0, 0}, {10, 0}, {5, 0.5}, {5, 3}, false)));
    EXPECT_TRUE(std::isnan(Collisions::circleSegmentCollisionTime(1, {0, 0}, {10, 0}, {5, 0}, {5, 0}, false)));
    EXPECT_EQ(errorMessageOf([] { Collisions::circleSegmentCollisionTime(1, {}, {}, {}, {}); }), "Not implemented");
}
