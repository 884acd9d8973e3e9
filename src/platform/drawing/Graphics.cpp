/*
 * Turns pen moves into a list of marks, each a brush with the path it paints, and plays that list
 * back onto a canvas. The line, curve and arc calls each build a piece that starts at the pen;
 * draw() adds it to the open fill and the open stroke, then moves the pen to its end. Both open
 * marks are kept as indices into the list, which stay right when it grows and reallocates.
 */
#include "platform/drawing/Graphics.h"

#include "platform/drawing/Canvas.h"

#include <algorithm>
#include <numbers>

namespace platform {

void Graphics::clear()
{
    _marks.clear();
    _openFill.reset();
    _openStroke.reset();
    _lineStyle.reset();
    _pen = {};
    _owner.onDrawingChanged(std::nullopt);
}

void Graphics::beginFill(std::uint32_t rgb, double alpha)
{
    beginFill(Brush{.color = rgb, .alpha = alpha});
}

void Graphics::beginBitmapFill(BitmapFill fill)
{
    beginFill(Brush{.bitmapFill = std::move(fill)});
}

// The mark stays in the drawing; later pieces just no longer go into it.
void Graphics::endFill()
{
    _openFill.reset();
}

// The stroke's mark is made only when the next piece is drawn, so a style that is never used
// leaves none.
void Graphics::lineStyle(double thickness, std::uint32_t rgb, double alpha)
{
    _lineStyle = Brush{.color = rgb, .alpha = alpha, .strokeThickness = thickness};
    _openStroke.reset();
}

void Graphics::moveTo(Point position)
{
    _pen = position;
}

void Graphics::lineTo(Point end)
{
    Path path = pathFromPen();
    path.lineTo(end);
    draw(path);
}

void Graphics::curveTo(Point control, Point end)
{
    Path path = pathFromPen();
    path.curveTo(control, end);
    draw(path);
}

void Graphics::curveTo(Point control1, Point control2, Point end)
{
    Path path = pathFromPen();
    path.curveTo(control1, control2, end);
    draw(path);
}

void Graphics::arcAround(Point center, double radians)
{
    Path path = pathFromPen();
    path.arcAround(center, radians);
    draw(path);
}

void Graphics::drawRect(const Rectangle& rectangle)
{
    moveTo(rectangle.topLeft());
    lineTo({rectangle.right(), rectangle.top()});
    lineTo({rectangle.right(), rectangle.bottom()});
    lineTo({rectangle.left(), rectangle.bottom()});
    lineTo(rectangle.topLeft());
}

// The corners of the inner rectangle are the centres of the arcs. Capping the radius at half the
// shorter side keeps that rectangle from turning inside out: 100 by 20 with radius 15 gets radius
// 10.
void Graphics::drawRoundRect(const Rectangle& rectangle, double radius)
{
    constexpr double QUARTER_TURN = std::numbers::pi / 2;
    const Rectangle inner = rectangle.grown(-std::min({radius, rectangle.width / 2, rectangle.height / 2}));
    moveTo({inner.left(), rectangle.top()});
    lineTo({inner.right(), rectangle.top()});
    arcAround({inner.right(), inner.top()}, QUARTER_TURN);
    lineTo({rectangle.right(), inner.bottom()});
    arcAround({inner.right(), inner.bottom()}, QUARTER_TURN);
    lineTo({inner.left(), rectangle.bottom()});
    arcAround({inner.left(), inner.bottom()}, QUARTER_TURN);
    lineTo({rectangle.left(), inner.top()});
    arcAround(inner.topLeft(), QUARTER_TURN);
}

void Graphics::drawCircle(Point center, double radius)
{
    moveTo(center + Point{radius, 0});
    arcAround(center, 2 * std::numbers::pi);
}

std::optional<Rectangle> Graphics::bounds() const
{
    std::optional<Rectangle> all;
    for (const auto& [brush, path] : _marks)
        all = unite(all, brush.boundsOf(path));
    return all;
}

bool Graphics::covers(Point point) const
{
    return std::ranges::any_of(_marks, [&](const Mark& mark) { return Canvas::covers(mark.path, mark.brush, point); });
}

bool Graphics::isPlainRectangle() const
{
    // An outline makes a second mark, and so does another beginFill(), even when nothing is drawn
    // with it.
    if (_marks.size() != 1)
        return false;
    const auto& [brush, path] = _marks.front();
    return !brush.bitmapFill.bitmap && !brush.strokeThickness && path.isRectangle();
}

void Graphics::drawOn(Canvas& canvas, const DrawOptions& options) const
{
    for (const auto& [brush, path] : _marks)
        canvas.drawPath(path, brush, options);
}

void Graphics::beginFill(Brush brush)
{
    // Taken before the push, the size is the index of the new mark. With the stroke closed, the
    // next piece starts a stroke mark behind this fill in the list, and so paints over it.
    _openFill = _marks.size();
    _openStroke.reset();
    _marks.push_back({std::move(brush)});
}

Path Graphics::pathFromPen() const
{
    Path path;
    path.moveTo(_pen);
    return path;
}

void Graphics::draw(const Path& path)
{
    if (_lineStyle && !_openStroke) {
        _openStroke = _marks.size();
        _marks.push_back({*_lineStyle});
    }
    for (const auto& open : {_openFill, _openStroke}) {
        if (open)
            _marks[*open].path.append(path);
    }
    _pen = path.pen();
    _owner.onDrawingChanged(std::nullopt);
}

} // namespace platform
