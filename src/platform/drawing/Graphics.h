#pragma once

#include "platform/drawing/Brush.h"
#include "platform/drawing/Drawable.h"

#include <vector>

namespace platform {

/// A vector drawing, made with a pen. What the pen draws goes into the open fill and into the line style, whichever
/// are set. Fills are even-odd and close themselves; a line lies over the fill that it is drawn with.
class Graphics {
public:
    explicit Graphics(DrawingObserver& owner) : _owner(owner) {}
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    /// Forgets the drawing, the fill and the line style.
    void clear();

    void beginFill(std::uint32_t rgb, double alpha = 1);

    /// The drawing does not follow later changes of the bitmap.
    void beginBitmapFill(BitmapFill fill);
    void endFill();

    /// Lines have round ends and corners.
    void lineStyle(double thickness, std::uint32_t rgb, double alpha = 1);

    void moveTo(Point position);
    void lineTo(Point end);
    void curveTo(Point control, Point end);
    void curveTo(Point control1, Point control2, Point end);

    /// Goes on from the pen around the centre; a positive angle turns clockwise on the screen.
    void arcAround(Point center, double radians);

    void drawRect(const Rectangle& rectangle);
    void drawRoundRect(const Rectangle& rectangle, double radius);
    void drawCircle(Point center, double radius);

    /// Strokes included; nothing for an empty drawing.
    std::optional<Rectangle> bounds() const;
    bool covers(Point point) const;

    /// Whether the drawing is one rectangle in one colour.
    bool isPlainRectangle() const;

    void drawOn(Canvas& canvas, const DrawOptions& options) const;

private:
    struct Mark {
        Brush brush;
        Path path;
    };

    void beginFill(Brush brush);
    Path pathFromPen() const;
    void draw(const Path& path);

    DrawingObserver& _owner;
    std::vector<Mark> _marks;
    std::optional<Brush> _lineStyle;
    std::optional<std::size_t> _openFill;
    std::optional<std::size_t> _openStroke;
    Point _pen;
};

} // namespace platform
