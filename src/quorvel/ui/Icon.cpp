/*
 * Draws pictograms in one colour on a common grid and scales the finished shape to the size asked
 * for. The constructor picks a drawing function from a table by kind and hands it a Pen, which
 * wraps the shape's graphics and carries the line style and fill colour. The drawings work in grid
 * units throughout and know nothing of the final size.
 */
#include "quorvel/ui/Icon.h"

#include "platform/geometry/Matrix.h"

#include <array>
#include <numbers>

namespace quorvel {

namespace {

/// The pictograms are drawn from -12 to 12 on both axes.
constexpr double GRID = 24;
constexpr double PI = std::numbers::pi;

/// Draws with the one line weight of all pictograms. Solid shapes get the line too, which rounds their corners.
class Pen {
public:
    Pen(Graphics& graphics, std::uint32_t color) : _graphics(graphics), _color(color)
    {
        // Set once for the whole pictogram; the drawing functions rely on it and do not change it.
        graphics.lineStyle(2.6, color);
    }

    Graphics* operator->() const { return &_graphics; }

    void line(std::initializer_list<Point> points) const
    {
        // Needs at least one point, as the first is read unchecked.
        _graphics.moveTo(*points.begin());
        for (const Point next : points)
            _graphics.lineTo(next);
    }

    void arc(Point center, double radius, double startAngle, double sweep) const
    {
        // The arc continues from the current point, so the pen must first move to the rim at the
        // start angle.
        _graphics.moveTo(center + Matrix::rotation(startAngle).map(Point{radius, 0}));
        _graphics.arcAround(center, sweep);
    }

    void solid(std::span<const Point> corners) const
    {
        _graphics.beginFill(_color);
        // Starting at the last corner lets the loop draw the closing edge as well, so the outline
        // has no gap. The list must not be empty.
        _graphics.moveTo(corners.back());
        for (const Point corner : corners)
            _graphics.lineTo(corner);
        _graphics.endFill();
    }

    void solid(std::initializer_list<Point> corners) const { solid(std::span(corners)); }

    void solid(const Rectangle& box) const
    {
        solid({box.topLeft(), {box.right(), box.top()}, {box.right(), box.bottom()}, {box.left(), box.bottom()}});
    }

private:
    Graphics& _graphics;
    std::uint32_t _color;
};

void drawMenu(const Pen& pen)
{
    for (const double y : {-7, 0, 7})
        pen.line({{-9, y}, {9, y}});
}

void drawPlay(const Pen& pen)
{
    pen.solid({{-6, -8.5}, {8.5, 0}, {-6, 8.5}});
}

void drawReplay(const Pen& pen)
{
    // Starts near (-7.3, -5.3), under the arrowhead, and leaves 0.32 PI of the circle open behind
    // it.
    pen.arc({}, 9, -0.8 * PI, 1.68 * PI);
    pen.solid({{-9.5, -8.5}, {-4.5, -3.5}, {-9.5, -3.5}});
}

void drawLevels(const Pen& pen)
{
    for (const Point corner : {Point{-8.5, -8.5}, Point{3, -8.5}, Point{-8.5, 3}, Point{3, 3}})
        pen.solid(Rectangle{corner.x, corner.y, 5.5, 5.5});
}

void drawPower(const Pen& pen)
{
    // The opening of 0.44 PI is centred on the top, where the upright line passes through.
    pen.arc({0, 1}, 9, -0.28 * PI, 1.56 * PI);
    pen.line({{0, -10}, {0, 0}});
}

void drawSpeaker(const Pen& pen)
{
    pen.solid({{-10.5, -3}, {-7, -3}, {-2, -7.5}, {-2, 7.5}, {-7, 3}, {-10.5, 3}});
}

void drawSoundOn(const Pen& pen)
{
    drawSpeaker(pen);
    // Each wave starts at minus half its sweep, which makes it symmetrical about the speaker's
    // axis.
    pen.arc({-1, 0}, 5.8, -0.18 * PI, 0.36 * PI);
    pen.arc({-1, 0}, 11.2, -0.22 * PI, 0.44 * PI);
}

void drawSoundOff(const Pen& pen)
{
    drawSpeaker(pen);
    pen.line({{4, -3.5}, {11, 3.5}});
    pen.line({{4, 3.5}, {11, -3.5}});
}

void drawLock(const Pen& pen)
{
    pen.solid(Rectangle{-7.5, -1, 15, 10.5});
    pen.line({{-4.5, -1}, {-4.5, -5.5}});
    // Goes on from the end of the left side, so the shackle is one unbroken path: half a turn
    // about (0, -5.5) leads from (-4.5, -5.5) to (4.5, -5.5).
    pen->arcAround({0, -5.5}, PI);
    pen->lineTo({4.5, -1});
}

void drawGlobe(const Pen& pen)
{
    pen->drawCircle({}, 10);
    pen.line({{-10, 0}, {10, 0}});
    pen->moveTo({0, -10});
    pen->curveTo({8, 0}, {0, 10});
    pen->curveTo({-8, 0}, {0, -10});
}

void drawTrophy(const Pen& pen)
{
    pen.solid({{-5, -9}, {5, -9}, {4.5, -1}, {0, 2.5}, {-4.5, -1}});
    pen.arc({-6.5, -4}, 3.5, 0.5 * PI, PI);
    pen.arc({6.5, -4}, 3.5, -0.5 * PI, PI);
    pen.line({{0, 2}, {0, 9}});
    pen.line({{-5, 9}, {5, 9}});
}

void drawStar(const Pen& pen)
{
    std::array<Point, 10> corners;
    // Ten corners, PI / 5 apart, alternate between the radii 10.5 and 5, beginning with a tip at
    // the top.
    for (std::size_t index = 0; index < corners.size(); ++index)
        corners[index] = Matrix::rotation(index * PI / 5).map(Point{0, index % 2 == 0 ? -10.5 : -5});
    pen.solid(corners);
}

void drawGamepad(const Pen& pen)
{
    pen->drawRoundRect({-12, -7.5, 24, 15}, 6);
    pen.line({{-7.5, 0}, {-2.5, 0}});
    pen.line({{-5, -2.5}, {-5, 2.5}});
    // The line does the work here: a radius of 0.3 under a weight of 2.6 gives a dot about 3.2
    // across.
    pen->drawCircle({3.5, 1.5}, 0.3);
    pen->drawCircle({7, -1.5}, 0.3);
}

void drawSlices(const Pen& pen)
{
    pen.solid({{-9, -9}, {4, -9}, {-9, 4}});
    pen.solid({{9, -6}, {9, 9}, {-6, 9}});
}

/// In the order of Icon::Kind.
constexpr std::array DRAWINGS{drawMenu, drawPlay,  drawReplay, drawLevels, drawPower,   drawSoundOn, drawSoundOff,
                              drawLock, drawGlobe, drawTrophy, drawStar,   drawGamepad, drawSlices};

} // namespace

Icon::Icon(Kind kind, std::uint32_t color, double size)
{
    // The kind is used directly as an index, so a new kind needs its drawing at the same position
    // in the table.
    DRAWINGS[kind](Pen(graphics(), color));
    setUniformScale(size / GRID);
}

} // namespace quorvel
