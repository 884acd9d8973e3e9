#pragma once

#include "framework/Prelude.h"
#include "platform/geometry/Point.h"

#include <limits>

namespace framework::inline math {

/// When a circle whose centre moves from start to end first touches something, as a fraction of that movement above
/// 0 and up to 1.
class Collisions {
public:
    static constexpr double NO_IMPACT = std::numeric_limits<double>::quiet_NaN();

    /// A circle that touches or covers the point at the start has no impact with it.
    static double circlePointCollisionTime(double radius, Point start, Point end, Point point);

    static double circleCircleCollisionTime(double radius, Point start, Point end, double otherRadius, Point otherStart,
                                            Point otherEnd);

    /// Including the rounded ends is not available and throws: callers test s0 and s1 as points.
    static double circleSegmentCollisionTime(double radius, Point start, Point end, Point s0, Point s1,
                                             bool includeEnds = true);
};

} // namespace framework::inline math
