/*
 * Collects segments into outlines, all of them through draw(), which keeps the bounds and the pen
 * in step. Lifting the pen stores nothing; the next segment drawn writes the MOVE first. Quadratic
 * curves and arcs are turned into cubic ones, so a CURVE always has two control points.
 */
#include "platform/drawing/Path.h"

#include "platform/geometry/Matrix.h"
#include "platform/object/Numbers.h"

#include <algorithm>
#include <numbers>

namespace platform {

void Path::moveTo(Point position)
{
    _pen = position;
    _penDown = false;
}

void Path::lineTo(Point end)
{
    draw({Segment::Kind::LINE, end, end, end});
}

void Path::curveTo(Point control, Point end)
{
    // The same curve as a cubic: from (0, 0) by (3, 3) to (6, 0), the controls are (2, 2) and (4,
    // 2).
    curveTo(_pen + (control - _pen) * (2.0 / 3), end + (control - end) * (2.0 / 3), end);
}

void Path::curveTo(Point control1, Point control2, Point end)
{
    draw({Segment::Kind::CURVE, end, control1, control2});
}

void Path::arcAround(Point center, double radians)
{
    // A cubic curve follows up to a quarter of a circle to within 0.03% of the radius.
    const int pieces = std::clamp(ceilToInteger(std::abs(radians) / (std::numbers::pi / 2)), 1, 4);
    const Matrix turn = Matrix::rotation(radians / pieces);
    // Length of the control arms as a share of the radius, about 0.552 for a quarter turn. A
    // negative angle makes it negative, which points the arms the other way.
    const double reach = 4.0 / 3 * std::tan(radians / pieces / 4);
    for (int piece = 0; piece < pieces; ++piece) {
        const Point from = _pen - center;
        const Point to = turn.map(from);
        curveTo(_pen + Point{-from.y, from.x} * reach, center + to - Point{-to.y, to.x} * reach, center + to);
    }
}

void Path::append(const Path& other)
{
    for (const Segment& segment : other._segments) {
        // A MOVE to where the pen already is gets skipped, so that pieces drawn one after another
        // join into one outline.
        if (segment.kind != Segment::Kind::MOVE)
            draw(segment);
        else if (segment.end != _pen)
            moveTo(segment.end);
    }
    if (other._pen != _pen)
        moveTo(other._pen);
}

bool Path::isRectangle() const
{
    if (_segments.size() != 5 || _segments.front().end != _segments.back().end)
        return false;
    const auto isNotASide = [](const Segment& from, const Segment& to) {
        return to.kind != Segment::Kind::LINE || (from.end.x != to.end.x && from.end.y != to.end.y);
    };
    return std::ranges::adjacent_find(_segments, isNotASide) == _segments.end();
}

void Path::draw(const Segment& segment)
{
    if (!_penDown)
        _segments.push_back({Segment::Kind::MOVE, _pen});
    _segments.push_back(segment);
    // A curve stays within the hull of its four points, so these bounds can be too wide but not
    // too narrow.
    _bounds = unite(_bounds, Rectangle::at(_pen).united(segment.control1).united(segment.control2).united(segment.end));
    _pen = segment.end;
    _penDown = true;
}

} // namespace platform
