#include "platform/drawing/InkHull.h"

#include "platform/drawing/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>

namespace platform {

namespace {

/// Rows of pixels to a band: fewer bands cost less to set up, and thinner ones hug a slanting edge more closely.
constexpr int BAND_HEIGHT = 8;

double cross(Point origin, Point first, Point second)
{
    return (first.x - origin.x) * (second.y - origin.y) - (first.y - origin.y) * (second.x - origin.x);
}

/// Andrew's monotone chain, which drops points on a straight side. Sorts the points, and keeps the hull's storage.
void findConvexHull(std::span<Point> points, std::vector<Point>& hull)
{
    std::ranges::sort(points,
                      [](Point one, Point other) { return std::tie(one.x, one.y) < std::tie(other.x, other.y); });
    hull.assign(points.begin(), points.end());
    if (points.size() < 3)
        return;
    hull.resize(2 * points.size());
    std::size_t size = 0;
    const auto addTurningLeft = [&](Point point, std::size_t floor) {
        while (size >= floor && cross(hull[size - 2], hull[size - 1], point) <= 0)
            --size;
        hull[size++] = point;
    };
    for (const Point point : points)
        addTurningLeft(point, 2);
    const std::size_t lowerSize = size + 1;
    for (auto point = std::next(points.rbegin()); point != points.rend(); ++point)
        addTurningLeft(*point, lowerSize);
    hull.resize(size - 1);
}

/// Widens the range to the part of the segment that lies between the heights.
void widenBySegment(Point start, Point end, double top, double bottom, double& left, double& right)
{
    if (start.y > end.y)
        std::swap(start, end);
    if (end.y < top || start.y > bottom)
        return;
    const auto widen = [&](double x) {
        left = std::min(left, x);
        right = std::max(right, x);
    };
    if (end.y == start.y) {
        widen(start.x);
        widen(end.x);
        return;
    }
    const auto xAt = [&](double y) { return start.x + (end.x - start.x) * (y - start.y) / (end.y - start.y); };
    widen(xAt(std::max(start.y, top)));
    widen(xAt(std::min(end.y, bottom)));
}

} // namespace

void findInkHull(const BitmapData& bitmap, std::vector<Point>& hull)
{
    const PixelRect& ink = bitmap.inkedArea();
    const std::span<const std::uint32_t> pixels = bitmap.pixels();
    // Premultiplied, a clear pixel is 0 in every channel.
    const auto inked = [&bitmap](std::uint32_t pixel) { return pixel != 0 || !bitmap.transparent(); };
    // Kept, since the slice line's strip changes in every frame.
    static std::vector<Point> corners;
    corners.clear();
    for (int y = ink.top; y < ink.bottom; ++y) {
        const auto row = pixels.subspan(static_cast<std::size_t>(y) * bitmap.width() + ink.left, ink.width());
        const auto first = std::ranges::find_if(row, inked);
        if (first == row.end())
            continue;
        const auto last = std::find_if(row.rbegin(), row.rend(), inked).base();
        const double left = ink.left + static_cast<double>(first - row.begin());
        const double right = ink.left + static_cast<double>(last - row.begin());
        corners.insert(corners.end(), {{left, 1.0 * y}, {left, y + 1.0}, {right, 1.0 * y}, {right, y + 1.0}});
    }
    findConvexHull(corners, hull);
}

void coverInkHull(std::span<const Point> hull, const Matrix& matrix, const PixelRect& reach,
                  std::vector<PixelRect>& bands)
{
    bands.clear();
    // A smoothed sample takes the four pixels around it, so ink shows up to a diagonal half pixel past its squares,
    // which the matrix stretches by at most its norm. A pixel of the target is taken whole, and one more covers the
    // rounding.
    const double margin = std::sqrt(0.5) * std::sqrt(matrix.a * matrix.a + matrix.b * matrix.b + matrix.c * matrix.c +
                                                     matrix.d * matrix.d) +
                          std::sqrt(0.5) + 1;
    for (int top = reach.top; top < reach.bottom; top += BAND_HEIGHT) {
        const int bottom = std::min(top + BAND_HEIGHT, reach.bottom);
        double left = INFINITY;
        double right = -INFINITY;
        for (std::size_t corner = 0; corner < hull.size(); ++corner) {
            widenBySegment(matrix.map(hull[corner]), matrix.map(hull[(corner + 1) % hull.size()]), top - margin,
                           bottom + margin, left, right);
        }
        if (left > right)
            continue;
        const PixelRect band = PixelRect{static_cast<int>(std::floor(left - margin)), top,
                                         static_cast<int>(std::ceil(right + margin)), bottom}
                                   .intersected(reach);
        if (!band.empty())
            bands.push_back(band);
    }
}

} // namespace platform
