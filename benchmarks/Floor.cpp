#include "Floor.h"

#include "FrameMeter.h"
#include "FrameRecord.h"
#include "Phone.h"

#include <algorithm>
#include <array>
#include <cairo.h>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <numbers>
#include <numeric>
#include <span>

namespace {

constexpr int WIDTH = PHONE_WIDTH;
constexpr int HEIGHT = PHONE_HEIGHT;

using platform::PixelRect;
using platform::Point;
using platform::Rectangle;
using Surface = std::shared_ptr<cairo_surface_t>;

const PixelRect STAGE{0, 0, WIDTH, HEIGHT};

Surface surface(cairo_format_t format, int width, int height)
{
    return {cairo_image_surface_create(format, width, height), cairo_surface_destroy};
}

/// A context on the surface, for one frame; Cairo destroys it with the returned pointer.
std::unique_ptr<cairo_t, decltype(&cairo_destroy)> contextOn(const Surface& target)
{
    return {cairo_create(target.get()), cairo_destroy};
}

std::span<const std::uint32_t> pixelsOf(const Surface& target)
{
    cairo_surface_flush(target.get());
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(target.get()));
    return {data, static_cast<std::size_t>(cairo_image_surface_get_height(target.get())) *
                      cairo_image_surface_get_stride(target.get()) / sizeof *data};
}

/// The window into which every floor paints. It is painted through at once, as the game's window is before a case:
/// memory that was never written reads as one shared page, and would make the copies that the floor is measured in
/// look cheap.
Surface& window()
{
    static Surface stage = [] {
        Surface window = surface(CAIRO_FORMAT_RGB24, WIDTH, HEIGHT);
        const auto context = contextOn(window);
        cairo_set_source_rgb(context.get(), 0.2, 0.2, 0.2);
        cairo_paint(context.get());
        return window;
    }();
    return stage;
}

/// An opaque stage-size picture: a backdrop with a shape on it, as a level or a menu shows.
Surface scenePicture(double red, double green, double blue)
{
    Surface picture = surface(CAIRO_FORMAT_RGB24, WIDTH, HEIGHT);
    const auto context = contextOn(picture);
    cairo_set_source_rgb(context.get(), 0.2, 0.2, 0.2);
    cairo_paint(context.get());
    cairo_set_source_rgb(context.get(), red, green, blue);
    cairo_move_to(context.get(), 50, 400);
    cairo_line_to(context.get(), WIDTH - 50, 500);
    cairo_line_to(context.get(), WIDTH - 100, 1800);
    cairo_line_to(context.get(), 80, 1600);
    cairo_fill(context.get());
    return picture;
}

/// A transparent picture of a full-height strip of the picture, filled in the polygon and clear around it.
Surface cutOut(const Surface& picture, std::span<const std::array<double, 2>> polygon, int left, int width)
{
    Surface part = surface(CAIRO_FORMAT_ARGB32, width, HEIGHT);
    const auto context = contextOn(part);
    cairo_translate(context.get(), -left, 0);
    for (const auto& [x, y] : polygon)
        cairo_line_to(context.get(), x, y);
    cairo_clip(context.get());
    cairo_set_source_surface(context.get(), picture.get(), 0, 0);
    cairo_paint(context.get());
    return part;
}

void paintAt(cairo_t* context, const Surface& picture, double x, double y)
{
    cairo_set_source_surface(context, picture.get(), x, y);
    cairo_paint(context);
}

/// Brings back the pixels of the picture inside the rectangle.
void refill(cairo_t* context, const Surface& picture, const PixelRect& area)
{
    cairo_save(context);
    cairo_rectangle(context, area.left, area.top, area.width(), area.height());
    cairo_clip(context);
    cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
    paintAt(context, picture, 0, 0);
    cairo_restore(context);
}

} // namespace

double floorCopies(const std::function<Floor()>& makeFloor)
{
    const Floor floor = makeFloor();
    std::vector<double> copies;
    timeCopies(pixelsOf(window()), copies);
    std::vector<double> frames(floor.frames);
    for (int frame = 0; frame < floor.frames; ++frame)
        frames[frame] = secondsFor([&] { floor.paint(frame); });
    timeCopies(pixelsOf(window()), copies);
    return std::reduce(frames.begin(), frames.end()) / floor.frames / medianOf(copies);
}

namespace {

/// A picture of the record as a surface, drawn by Cairo alone from here on.
Surface surfaceOf(const Picture& picture)
{
    const int width = picture.area.width();
    Surface result = surface(CAIRO_FORMAT_ARGB32, width, picture.area.height());
    auto* rows = cairo_image_surface_get_data(result.get());
    const int stride = cairo_image_surface_get_stride(result.get());
    for (int y = 0; y < picture.area.height(); ++y)
        std::memcpy(rows + static_cast<std::ptrdiff_t>(y) * stride,
                    &picture.pixels[static_cast<std::size_t>(y) * width], std::size_t{4} * width);
    cairo_surface_mark_dirty(result.get());
    return result;
}

Surface ballPicture(double radius)
{
    const int size = static_cast<int>(std::ceil(2 * radius)) + 2;
    Surface ball = surface(CAIRO_FORMAT_ARGB32, size, size);
    const auto context = contextOn(ball);
    cairo_set_source_rgb(context.get(), 1, 1, 1);
    cairo_arc(context.get(), size / 2.0, size / 2.0, radius, 0, 2 * std::numbers::pi);
    cairo_fill(context.get());
    return ball;
}

PixelRect grownAround(const Rectangle& bounds)
{
    return PixelRect::around(bounds.grown(1));
}

/// A part of a screen, as a plain program paints it: filled with its colour where it is flat, else as a picture.
struct Part {
    PixelRect area;
    Surface picture;
    std::optional<std::uint32_t> flatColor;

    explicit Part(const Picture& part)
        : area(part.area), picture(part.flatColor ? nullptr : surfaceOf(part)), flatColor(part.flatColor)
    {
    }

    Part(const PixelRect& area, Surface picture) : area(area), picture(std::move(picture)) {}

    void paint(cairo_t* cr, double alpha) const
    {
        if (picture) {
            cairo_set_source_surface(cr, picture.get(), area.left, area.top);
            cairo_paint_with_alpha(cr, alpha);
            return;
        }
        const double opacity = (*flatColor >> 24) / 255.0;
        const auto channel = [&](int shift) { return (*flatColor >> shift & 0xFF) / 255.0 / opacity; };
        cairo_set_source_rgba(cr, channel(16), channel(8), channel(0), opacity * alpha);
        cairo_rectangle(cr, area.left, area.top, area.width(), area.height());
        cairo_fill(cr);
    }
};

std::vector<Part> partsOf(const std::vector<Picture>& pictures)
{
    return {pictures.begin(), pictures.end()};
}

/// The shape in one colour: its pixels cost what the game's drawing of it does.
Part shapeOf(std::span<const Point> outline)
{
    if (outline.empty())
        return {{}, surface(CAIRO_FORMAT_ARGB32, 0, 0)};
    Rectangle bounds = Rectangle::at(outline.front());
    for (const Point point : outline)
        bounds = bounds.united(point);
    const PixelRect area = PixelRect::around(bounds);
    Part shape(area, surface(CAIRO_FORMAT_ARGB32, area.width(), area.height()));
    const auto context = contextOn(shape.picture);
    cairo_translate(context.get(), -area.left, -area.top);
    for (const Point point : outline)
        cairo_line_to(context.get(), point.x, point.y);
    cairo_set_source_rgb(context.get(), 0, 0.5, 0.5);
    cairo_fill(context.get());
    return shape;
}

bool meets(const PixelRect& one, const PixelRect& other)
{
    return !one.intersected(other).empty();
}

/// Unites the areas that overlap, until none does.
std::vector<PixelRect> withoutOverlaps(std::vector<PixelRect> areas)
{
    for (std::size_t index = 0; index < areas.size(); ++index) {
        for (std::size_t other = index + 1; other < areas.size(); ++other) {
            if (!meets(areas[index], areas[other]))
                continue;
            areas[index] = areas[index].united(areas[other]);
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(other));
            other = index;
        }
    }
    return areas;
}

/// The pictures of a record, ready to paint, and the frames that paint them. Each area that changed is painted layer
/// by layer, as the game shows them: the backdrop, the falling pieces, the shape, the level's screen, the balls, the
/// slice line and the screen that fades over it all.
class RecordedFrames {
public:
    explicit RecordedFrames(const FrameRecord& record)
        : _record(record), _shape(shapeOf(record.shapeOutline)), _levelParts(partsOf(record.levelParts)),
          _screenParts(partsOf(record.screenParts))
    {
        for (const Picture& picture : record.piecePictures) {
            _pieces.push_back(surfaceOf(picture));
            // Written through now, so that no frame pays for first touching its memory.
            _tinted.push_back(surfaceOf(picture));
        }
        for (const ShownFrame& frame : record.frames) {
            for (const ShownBall& ball : frame.balls) {
                if (!_balls.contains(ball.radius))
                    _balls[ball.radius] = ballPicture(ball.radius);
            }
        }
    }

    void paint(int index)
    {
        const ShownFrame& frame = _record.frames[index];
        const ShownFrame* last = index > 0 ? &_record.frames[index - 1] : nullptr;
        const auto context = contextOn(window());
        // A screen whose alpha changes changes every pixel beneath it.
        const bool fades = last && last->screenAlpha != frame.screenAlpha;
        for (const ShownPiece& piece : frame.pieces)
            tint(piece);
        for (const PixelRect& area : fades ? std::vector{STAGE} : changedAreas(frame, last))
            paintArea(context.get(), frame, area);
    }

private:
    void paintArea(cairo_t* cr, const ShownFrame& frame, const PixelRect& area)
    {
        cairo_save(cr);
        cairo_rectangle(cr, area.left, area.top, area.width(), area.height());
        cairo_clip(cr);
        // The level's backdrop is one colour, which the game fills in too.
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        cairo_paint(cr);
        for (const ShownPiece& piece : frame.pieces) {
            if (meets(areaOf(piece), area))
                paintPiece(cr, piece);
        }
        paintParts(cr, std::span(&_shape, 1), area, 1);
        paintParts(cr, _levelParts, area, 1);
        for (const ShownBall& ball : frame.balls) {
            if (meets(areaOf(ball), area))
                paintAt(cr, _balls.at(ball.radius), cornerOf(ball).x, cornerOf(ball).y);
        }
        if (frame.sliceLine && meets(areaOf(*frame.sliceLine), area))
            paintLine(cr, *frame.sliceLine);
        for (const auto& wipe : frame.wipes) {
            if (meets(areaOf(wipe), area))
                paintLine(cr, wipe);
        }
        if (frame.screenAlpha > 0)
            paintParts(cr, _screenParts, area, frame.screenAlpha);
        cairo_restore(cr);
    }

    static void paintParts(cairo_t* cr, std::span<const Part> parts, const PixelRect& area, double alpha)
    {
        for (const Part& part : parts) {
            if (meets(part.area, area))
                part.paint(cr, alpha);
        }
    }

    PixelRect areaOf(const ShownPiece& piece) const
    {
        const PixelRect& picture = _record.piecePictures[piece.picture].area;
        return grownAround(piece.matrix.map(picture.moved(-picture.left, -picture.top).toRectangle()));
    }

    /// On whole pixels, as the game keeps a ball's picture.
    Point cornerOf(const ShownBall& ball) const
    {
        const double half = cairo_image_surface_get_width(_balls.at(ball.radius).get()) / 2.0;
        return {std::round(ball.center.x - half), std::round(ball.center.y - half)};
    }

    PixelRect areaOf(const ShownBall& ball) const
    {
        const double size = cairo_image_surface_get_width(_balls.at(ball.radius).get());
        return grownAround(Rectangle::at(cornerOf(ball)).united(cornerOf(ball) + Point{size, size}));
    }

    PixelRect areaOf(const std::array<Point, 2>& line) const
    {
        return grownAround(Rectangle::at(line[0]).united(line[1]).grown(_record.dashes.thickness / 2));
    }

    /// Where each thing that moved was and is, and each part of the level's screen that changed. Areas that overlap
    /// are painted once, as one.
    std::vector<PixelRect> changedAreas(const ShownFrame& frame, const ShownFrame* last) const
    {
        std::vector<PixelRect> areas = shownAreas(frame);
        if (last) {
            const std::vector<PixelRect> before = shownAreas(*last);
            for (std::size_t index = 0; index < std::min(areas.size(), before.size()); ++index)
                areas[index] = areas[index].united(before[index]);
        }
        for (const std::size_t part : frame.changedLevelParts)
            areas.push_back(_levelParts[part].area);
        return withoutOverlaps(std::move(areas));
    }

    std::vector<PixelRect> shownAreas(const ShownFrame& frame) const
    {
        std::vector<PixelRect> areas;
        for (const ShownPiece& piece : frame.pieces)
            areas.push_back(areaOf(piece));
        for (const ShownBall& ball : frame.balls)
            areas.push_back(areaOf(ball));
        if (frame.sliceLine)
            areas.push_back(areaOf(*frame.sliceLine));
        for (const auto& wipe : frame.wipes)
            areas.push_back(areaOf(wipe));
        return areas;
    }

    /// The piece is faded into its colour in a copy, once a frame, as the colour changes in every frame.
    void tint(const ShownPiece& piece)
    {
        if (piece.fade <= 0)
            return;
        const auto copy = contextOn(_tinted[piece.picture]);
        cairo_set_operator(copy.get(), CAIRO_OPERATOR_SOURCE);
        paintAt(copy.get(), _pieces[piece.picture], 0, 0);
        cairo_set_operator(copy.get(), CAIRO_OPERATOR_ATOP);
        cairo_set_source_rgba(copy.get(), (piece.fadeColor >> 16 & 0xFF) / 255.0, (piece.fadeColor >> 8 & 0xFF) / 255.0,
                              (piece.fadeColor & 0xFF) / 255.0, piece.fade);
        cairo_paint(copy.get());
    }

    /// The piece turned, as the game turns it: without smoothing.
    void paintPiece(cairo_t* cr, const ShownPiece& piece)
    {
        const Surface* shown = piece.fade > 0 ? &_tinted[piece.picture] : &_pieces[piece.picture];
        cairo_save(cr);
        const cairo_matrix_t matrix{piece.matrix.a, piece.matrix.b,  piece.matrix.c,
                                    piece.matrix.d, piece.matrix.tx, piece.matrix.ty};
        cairo_transform(cr, &matrix);
        cairo_set_source_surface(cr, shown->get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
    }

    void paintLine(cairo_t* cr, const std::array<Point, 2>& line) const
    {
        const ShownDashes& style = _record.dashes;
        const std::array dashes{style.dash, style.space};
        cairo_set_dash(cr, dashes.data(), dashes.size(), 0);
        cairo_set_line_width(cr, style.thickness);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, line[0].x, line[0].y);
        cairo_line_to(cr, line[1].x, line[1].y);
        cairo_stroke(cr);
    }

    const FrameRecord& _record;
    Part _shape;
    std::vector<Part> _levelParts;
    std::vector<Part> _screenParts;
    std::vector<Surface> _pieces;
    std::vector<Surface> _tinted;
    std::map<double, Surface> _balls;
};

} // namespace

Floor recordedFloor(const FrameRecord& record)
{
    auto frames = std::make_shared<RecordedFrames>(record);
    return {static_cast<int>(record.frames.size()), [frames](int frame) { frames->paint(frame); }};
}

Floor transitionFloor()
{
    // The game's slice: 0.7 s, with the cut points up to 100 units from the middle.
    constexpr double SECONDS = 0.7;
    constexpr int FRAMES = 42;
    constexpr int TOP = WIDTH / 2 + 80;
    constexpr int BOTTOM = WIDTH / 2 - 80;
    const Surface newScene = scenePicture(0.8, 0.8, 0);
    const auto halves = std::make_shared<std::array<Surface, 2>>();
    return {FRAMES, [=](int frame) {
                const auto context = contextOn(window());
                if (frame == 0) {
                    const Surface oldScene = surface(CAIRO_FORMAT_RGB24, WIDTH, HEIGHT);
                    refill(contextOn(oldScene).get(), window(), STAGE);
                    const std::array<std::array<double, 2>, 4> first{{{0, 0}, {TOP, 0}, {BOTTOM, HEIGHT}, {0, HEIGHT}}};
                    const std::array<std::array<double, 2>, 4> second{
                        {{TOP, 0}, {WIDTH, 0}, {WIDTH, HEIGHT}, {BOTTOM, HEIGHT}}};
                    (*halves)[0] = cutOut(oldScene, first, 0, TOP);
                    (*halves)[1] = cutOut(oldScene, second, BOTTOM, WIDTH - BOTTOM);
                }
                const double travel = std::max(TOP, WIDTH - BOTTOM) / SECONDS;
                const auto shift = [&](int when) { return std::round(travel * (when + 1) / FRAMES); };
                // Once both halves have left the window, nothing changes in it.
                if (shift(frame - 1) >= std::max(TOP, WIDTH - BOTTOM))
                    return;
                refill(context.get(), newScene, STAGE);
                paintAt(context.get(), (*halves)[0], -shift(frame), 0);
                paintAt(context.get(), (*halves)[1], BOTTOM + shift(frame), 0);
            }};
}

Floor cuttingFloor()
{
    Floor floor = transitionFloor();
    floor.frames = 1;
    return floor;
}
