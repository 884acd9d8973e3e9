/*
 * Turns polygons and dashed lines into plain moveTo and lineTo calls on the caller's Graphics, and
 * keeps no state between calls.
 */
#include "framework/ui/DrawingUtility.h"

#include "platform/drawing/Graphics.h"

#include <cmath>

namespace framework::inline ui {

namespace {

/// More than any screen could show apart.
constexpr int MAX_DASHES = 10'000;

} // namespace

void DrawingUtility::drawPolygon(Graphics& graphics, std::span<const Point> points, const Matrix& matrix)
{
    if (points.empty())
        return;
    // Starting from the last corner makes the first lineTo the closing edge, so the outline needs
    // no extra step at the end.
    graphics.moveTo(matrix.map(points.back()));
    for (const Point corner : points)
        graphics.lineTo(matrix.map(corner));
}

void DrawingUtility::drawDashedLine(Graphics& graphics, Point from, Point to, double dashLength, double gapLength)
{
    // Each test is written so that NaN fails it.
    const double length = (to - from).length();
    if (!(std::isfinite(length) && length > 0 && dashLength > 0))
        return;
    const double period = dashLength + gapLength;
    if (!(gapLength > 0 && length / period <= MAX_DASHES)) {
        graphics.moveTo(from);
        graphics.lineTo(to);
        return;
    }

    const Point direction = (to - from) / length;
    // With a length of 10, dashes of 4 and gaps of 2, dashes run from 0 to 4 and from 6 to 10.
    double start = 0;
    while (start < length) {
        const double end = start + dashLength;
        graphics.moveTo(from + direction * start);
        graphics.lineTo(end < length ? from + direction * end : to);
        start += period;
    }
}

} // namespace framework::inline ui
