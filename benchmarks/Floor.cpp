#include "Floor.h"

#include "FrameMeter.h"
#include "Phone.h"

#include <algorithm>
#include <array>
#include <cairo.h>
#include <cmath>
#include <memory>
#include <numbers>
#include <numeric>
#include <span>

namespace {

constexpr int WIDTH = PHONE_WIDTH;
constexpr int HEIGHT = PHONE_HEIGHT;

using Surface = std::shared_ptr<cairo_surface_t>;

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

/// The window into which every floor paints.
Surface& window()
{
    static Surface stage = surface(CAIRO_FORMAT_RGB24, WIDTH, HEIGHT);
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
void refill(cairo_t* context, const Surface& picture, const std::array<double, 4>& area)
{
    cairo_save(context);
    cairo_rectangle(context, area[0], area[1], area[2], area[3]);
    cairo_clip(context);
    cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
    paintAt(context, picture, 0, 0);
    cairo_restore(context);
}

std::array<double, 4> united(const std::array<double, 4>& one, const std::array<double, 4>& other)
{
    const double left = std::min(one[0], other[0]);
    const double top = std::min(one[1], other[1]);
    return {left, top, std::max(one[0] + one[2], other[0] + other[2]) - left,
            std::max(one[1] + one[3], other[1] + other[3]) - top};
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

Floor playFloor()
{
    constexpr int BALLS = 7;
    constexpr int RADIUS = 16;
    constexpr int SIZE = 2 * RADIUS + 2;
    const Surface picture = scenePicture(0.8, 0, 0);
    const Surface ball = surface(CAIRO_FORMAT_ARGB32, SIZE, SIZE);
    const auto context = contextOn(ball);
    cairo_arc(context.get(), SIZE / 2.0, SIZE / 2.0, RADIUS, 0, 2 * std::numbers::pi);
    cairo_fill(context.get());
    return {600, [picture, ball](int frame) {
                const auto context = contextOn(window());
                for (int index = 0; index < BALLS; ++index) {
                    const auto place = [&](int when) {
                        return std::array<double, 4>{200.0 + 100 * index + 3 * (when % 100), 600.0 + 4 * (when % 100),
                                                     SIZE, SIZE};
                    };
                    const auto now = place(frame);
                    refill(context.get(), picture, united(place(frame - 1), now));
                    paintAt(context.get(), ball, now[0], now[1]);
                }
            }};
}

Floor slicingFloor()
{
    constexpr int PIECE_WIDTH = 440;
    constexpr int PIECE_HEIGHT = 600;
    constexpr double PIECE_SCALE = 1.125;
    constexpr double STRIP_WIDTH = 10;
    const Surface picture = scenePicture(0, 0.6, 0.8);
    const Surface piece = surface(CAIRO_FORMAT_ARGB32, PIECE_WIDTH, PIECE_HEIGHT);
    const auto context = contextOn(piece);
    cairo_set_source_rgb(context.get(), 0, 0.6, 0.8);
    cairo_rectangle(context.get(), 1, 1, PIECE_WIDTH - 2, PIECE_HEIGHT - 2);
    cairo_fill(context.get());

    constexpr double SPIN = 0.03;
    const auto pieceArea = [](int frame) {
        const double cosine = std::abs(std::cos(SPIN * frame));
        const double sine = std::abs(std::sin(SPIN * frame));
        const double width = (PIECE_WIDTH * cosine + PIECE_HEIGHT * sine) * PIECE_SCALE;
        const double height = (PIECE_WIDTH * sine + PIECE_HEIGHT * cosine) * PIECE_SCALE;
        return std::array{(WIDTH - width) / 2, 1200 + frame * frame * 0.2 - height / 2, width, height};
    };
    const auto finger = [](int frame) { return std::array{540.0 + 8 * frame, 1000.0 + 6 * frame}; };
    return {60, [=](int frame) {
                const auto context = contextOn(window());
                cairo_t* cr = context.get();
                const auto area = pieceArea(frame);
                refill(cr, picture, united(pieceArea(frame - 1), area));
                cairo_save(cr);
                cairo_translate(cr, area[0] + area[2] / 2, area[1] + area[3] / 2);
                cairo_rotate(cr, SPIN * frame);
                cairo_scale(cr, PIECE_SCALE, PIECE_SCALE);
                cairo_set_source_surface(cr, piece.get(), -PIECE_WIDTH / 2.0, -PIECE_HEIGHT / 2.0);
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
                cairo_paint(cr);
                cairo_restore(cr);

                const auto [fromX, fromY] = finger(0);
                const auto [toX, toY] = finger(frame);
                const auto [lastX, lastY] = finger(frame - 1);
                refill(cr, picture,
                       {fromX - STRIP_WIDTH, fromY - STRIP_WIDTH, std::max(toX, lastX) - fromX + 2 * STRIP_WIDTH,
                        std::max(toY, lastY) - fromY + 2 * STRIP_WIDTH});
                cairo_move_to(cr, fromX, fromY);
                cairo_line_to(cr, toX, toY);
                cairo_set_line_width(cr, STRIP_WIDTH);
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_stroke(cr);
            }};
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
                    refill(contextOn(oldScene).get(), window(), {0, 0, WIDTH, HEIGHT});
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
                refill(context.get(), newScene, {0, 0, WIDTH, HEIGHT});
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

Floor fadeFloor(double seconds)
{
    const Surface picture = scenePicture(0.8, 0, 0);
    const Surface layer = surface(CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT);
    const auto context = contextOn(layer);
    cairo_set_source_rgba(context.get(), 0.2, 0.2, 0.2, 0.96);
    cairo_paint(context.get());
    cairo_set_source_rgb(context.get(), 1, 1, 1);
    cairo_rectangle(context.get(), 200, 800, WIDTH - 400, 800);
    cairo_fill(context.get());
    const int frames = static_cast<int>(std::lround(seconds * 60));
    return {frames, [picture, layer, frames](int frame) {
                const auto context = contextOn(window());
                refill(context.get(), picture, {0, 0, WIDTH, HEIGHT});
                cairo_set_source_surface(context.get(), layer.get(), 0, 0);
                cairo_paint_with_alpha(context.get(), (frame + 1.0) / frames);
            }};
}
