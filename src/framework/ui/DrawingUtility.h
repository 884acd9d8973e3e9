#pragma once

#include "framework/Prelude.h"
#include "platform/geometry/Matrix.h"

#include <span>

namespace platform {
class Graphics;
}

namespace framework::inline ui {

/// Outlines, in whatever line style and fill the caller has set.
class DrawingUtility {
public:
    static void drawPolygon(Graphics& graphics, std::span<const Point> points, const Matrix& matrix = {});

    /// Begins with a dash and cuts the last one at the end. Dashes without a length draw nothing; without gaps, or
    /// with a pattern too fine to be seen, the line is solid.
    static void drawDashedLine(Graphics& graphics, Point from, Point to, double dashLength, double gapLength);
};

} // namespace framework::inline ui
