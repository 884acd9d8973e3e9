#pragma once

#include "platform/geometry/Matrix.h"
#include "platform/geometry/PixelRect.h"

#include <span>
#include <vector>

namespace platform {

class BitmapData;

/// Replaces the points with the corners of the smallest convex polygon around the squares of all pixels with ink, in
/// the bitmap's own pixels and in order around it: none when there is no ink.
void findInkHull(const BitmapData& bitmap, std::vector<Point>& hull);

/// Replaces the rectangles with bands of whole pixels of the reach that together hold every pixel on which the hull,
/// mapped by the matrix, can leave a trace: a smoothed drawing reaches less than a pixel of the bitmap past its ink.
void coverInkHull(std::span<const Point> hull, const Matrix& matrix, const PixelRect& reach,
                  std::vector<PixelRect>& bands);

} // namespace platform
