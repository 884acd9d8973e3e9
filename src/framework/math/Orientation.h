#pragma once

#include "framework/Prelude.h"
#include "platform/geometry/Point.h"

namespace framework::inline math {

/// The cross product of b - a and p - a: positive when p lies to the right of the way from a to b on the screen.
/// Its sign is always the true one, so it is 0 exactly when the three lie on one line, and its size is good to a
/// few units in the last places however nearly they do.
double orientation(Point a, Point b, Point p);

} // namespace framework::inline math
