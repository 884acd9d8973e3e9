/*
 * Holds what Canvas and BitmapData paint against plain Cairo, pixel for pixel, above all where a
 * bitmap lies under a flat colour. A Drawing pairs the same picture made in both ways; the tests
 * run its two halves on equal targets, the Cairo half through drawInCairo, and compare. The last
 * test does without Cairo: it changes a bitmap or the target while a canvas is still open and
 * checks which colour shows once the canvas is gone.
 */
#include "platform/drawing/Canvas.h"

#include "platform/drawing/BitmapData.h"
#include "platform/drawing/ColorMatrixFilter.h"
#include "support/TestHost.h"
#include "support/Testing.h"

#include <algorithm>
#include <cairo.h>

using namespace platform;

namespace {

// Larger than the picture of 43 by 30, so that laid at (5, 4) it leaves some of the target bare on
// every side.
constexpr int SIZE = 60;
constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t GREEN = 0xFF00FF00;
constexpr std::uint32_t BLUE = 0xFF0000FF;
constexpr std::uint32_t HALF_TEAL = 0x80337799;

// Goes back to its first corner to close the outline. It visits the corners in the same order as
// fillInCairo, so both sides fill the same outline, on fractions of pixels too.
Path rectangle(const Rectangle& area)
{
    Path path;
    path.moveTo(area.topLeft());
    path.lineTo({area.x + area.width, area.y});
    path.lineTo({area.x + area.width, area.y + area.height});
    path.lineTo({area.x, area.y + area.height});
    path.lineTo(area.topLeft());
    return path;
}

/// Every channel value turns up somewhere, and with transparency every alpha, premultiplied as such a bitmap holds it.
/// The width leaves a few pixels over after whole blocks of four.
Ref<BitmapData> noisyPicture(Transparency transparency)
{
    auto picture = make<BitmapData>(43, 30, transparency);
    std::uint32_t seed = 12345;
    for (int y = 0; y < picture->height(); ++y) {
        for (int x = 0; x < picture->width(); ++x) {
            // Unsigned arithmetic wraps at 32 bits, which makes this a simple random generator
            // with the same picture on every run.
            seed = seed * 1664525 + 1013904223;
            // The shift drops the lowest byte, which in such a generator repeats every 256 steps,
            // and leaves the top byte 0, where an opaque bitmap needs no alpha.
            picture->fillRect({1.0 * x, 1.0 * y, 1, 1}, transparency == Transparency::OPAQUE ? seed >> 8 : seed);
        }
    }
    return picture;
}

/// What our canvas is asked to do, and the same in plain Cairo.
struct Drawing {
    const char* name;
    // Paints on the target, with the picture as second argument; the function beside it gets a
    // Cairo context on an equal target and a surface holding the same picture.
    std::function<void(BitmapData&, const BitmapData&)> ours;
    std::function<void(cairo_t*, cairo_surface_t*)> cairo;
};

// Channels and alpha run from 0 to 1, and the colour is not multiplied by alpha beforehand, as
// Cairo does that itself.
void fillInCairo(cairo_t* context, const Rectangle& area, double red, double green, double blue, double alpha)
{
    cairo_move_to(context, area.x, area.y);
    cairo_line_to(context, area.x + area.width, area.y);
    cairo_line_to(context, area.x + area.width, area.y + area.height);
    cairo_line_to(context, area.x, area.y + area.height);
    cairo_line_to(context, area.x, area.y);
    cairo_set_source_rgba(context, red, green, blue, alpha);
    cairo_fill(context);
}

// Cairo treats what lies outside the picture as clear unless told otherwise, so painting
// everywhere changes only the pixels under it.
void paintInCairo(cairo_t* context, cairo_surface_t* picture, Point corner)
{
    cairo_set_source_surface(context, picture, corner.x, corner.y);
    cairo_paint(context);
}

/// An opaque bitmap with a flat colour over it, which may be blended in as the bitmap is laid down.
Drawing colourOver(const char* name, Point corner, const Rectangle& area, double alpha,
                   const ColorTransform& transform = {})
{
    // Both functions capture by value, since they are called long after the arguments given here
    // are gone.
    return {name,
            [=](BitmapData& target, const BitmapData& picture) {
                // The canvas ends with this function, so a bitmap that it holds back has been laid
                // down before the test looks at the target.
                Canvas canvas(target);
                canvas.drawBitmap(picture, {.matrix = Matrix::translation(corner)});
                canvas.drawPath(rectangle(area), {.color = 0x336699, .alpha = alpha}, {.colorTransform = transform});
            },
            [=](cairo_t* context, cairo_surface_t* picture) {
                paintInCairo(context, picture, corner);
                // Multipliers and offsets work on channels of 0 to 255, while Cairo wants 0 to 1.
                // With a multiplier of 0.5 red is 51 * 0.5 / 255 = 0.1, and with an offset of 60
                // green is (102 + 60) / 255, about 0.64. Alpha is already 0 to 1, so below only
                // its offset is divided.
                const auto channel = [](double value, double multiplier, double offset) {
                    return (value * multiplier + offset) / 255;
                };
                fillInCairo(context, area, channel(0x33, transform.redMultiplier, transform.redOffset),
                            channel(0x66, transform.greenMultiplier, transform.greenOffset),
                            channel(0x99, transform.blueMultiplier, transform.blueOffset),
                            alpha * transform.alphaMultiplier + transform.alphaOffset / 255);
            }};
}

/// The bitmap, a mark, and a colour over both.
Drawing markBetween(const char* name, const Rectangle& mark)
{
    const Rectangle cover{0, 0, SIZE, SIZE};
    return {name,
            [=](BitmapData& target, const BitmapData& picture) {
                Canvas canvas(target);
                canvas.drawBitmap(picture, {.matrix = Matrix::translation({5, 4})});
                // The mark must end up over the bitmap and under the last colour, so that colour
                // may not be blended into the bitmap as if nothing lay between them.
                canvas.drawPath(rectangle(mark), {.color = 0xFFFFFF, .alpha = 0.9}, {});
                canvas.drawPath(rectangle(cover), {.color = 0x000000, .alpha = 0.5}, {});
            },
            [=](cairo_t* context, cairo_surface_t* picture) {
                paintInCairo(context, picture, {5, 4});
                fillInCairo(context, mark, 1, 1, 1, 0.9);
                fillInCairo(context, cover, 0, 0, 0, 0.5);
            }};
}

/// The bitmap and a colour over all of it, with a window on one of them.
Drawing throughAWindow(const char* name, const Rectangle& window, bool aroundTheBitmap)
{
    const Rectangle cover{0, 0, SIZE, SIZE};
    return {name,
            [=](BitmapData& target, const BitmapData& picture) {
                Canvas canvas(target);
                // Exactly one of the two calls below runs inside the window, as they pass opposite
                // flags. The window is popped again at once, so it never reaches the other
                // drawing.
                const auto draw = [&](bool inWindow, const auto& drawing) {
                    if (inWindow)
                        canvas.pushWindow(window, {});
                    drawing();
                    if (inWindow)
                        canvas.popWindow();
                };
                draw(aroundTheBitmap, [&] { canvas.drawBitmap(picture, {.matrix = Matrix::translation({5, 4})}); });
                draw(!aroundTheBitmap,
                     [&] { canvas.drawPath(rectangle(cover), {.color = 0x000000, .alpha = 0.5}, {}); });
            },
            [=](cairo_t* context, cairo_surface_t* picture) {
                const auto draw = [&](bool inWindow, const auto& drawing) {
                    // A clip in Cairo can only be narrowed, so the state is saved and restored
                    // around each drawing to get rid of it.
                    cairo_save(context);
                    if (inWindow) {
                        cairo_rectangle(context, window.x, window.y, window.width, window.height);
                        cairo_clip(context);
                    }
                    drawing();
                    cairo_restore(context);
                };
                draw(aroundTheBitmap, [&] { paintInCairo(context, picture, {5, 4}); });
                draw(!aroundTheBitmap, [&] { fillInCairo(context, cover, 0, 0, 0, 0.5); });
            }};
}

/// Cairo, drawing on the target's own pixels, with a copy of the picture's.
void drawInCairo(BitmapData& target, const BitmapData& picture,
                 const std::function<void(cairo_t*, cairo_surface_t*)>& drawing)
{
    // The surface borrows the pixels and does not copy them, so they must outlive it. Opaque
    // bitmaps become RGB24, which Cairo paints as solid whatever their top byte holds.
    const auto surfaceOn = [](std::span<const std::uint32_t> pixels, const BitmapData& bitmap) {
        return cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data())),
            bitmap.transparent() ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, bitmap.width(), bitmap.height(),
            bitmap.width() * 4);
    };
    const std::vector<std::uint32_t> picturePixels(picture.pixels().begin(), picture.pixels().end());
    cairo_surface_t* pictureSurface = surfaceOn(picturePixels, picture);
    // On the target's own memory, so what Cairo draws is there in the bitmap without being copied
    // back.
    cairo_surface_t* targetSurface = surfaceOn(target.pixels(), target);
    cairo_t* context = cairo_create(targetSurface);
    drawing(context, pictureSurface);
    cairo_destroy(context);
    cairo_surface_destroy(targetSurface);
    cairo_surface_destroy(pictureSurface);
}

Drawing drawnAt(const char* name, Point corner)
{
    return {name,
            [=](BitmapData& target, const BitmapData& picture) {
                target.draw(picture, {.matrix = Matrix::translation(corner)});
            },
            [=](cairo_t* context, cairo_surface_t* picture) { paintInCairo(context, picture, corner); }};
}

Drawing copiedBlending(const char* name, const Rectangle& from, Point to)
{
    return {
        name,
        [=](BitmapData& target, const BitmapData& picture) { target.copyPixels(picture, from, to, {.blend = true}); },
        [=](cairo_t* context, cairo_surface_t* picture) {
            cairo_rectangle(context, to.x, to.y, from.width, from.height);
            cairo_clip(context);
            // The picture is placed so that the corner of the copied part meets its goal: for a
            // part at (3, 2) going to (9, 7) it starts at (6, 5), and the clip hides the rest of
            // it.
            paintInCairo(context, picture, {to.x - from.x, to.y - from.y});
        }};
}

TEST(Canvas, DrawsAFlatColourOverAnOpaqueBitmapJustAsCairoDoes)
{
    // The colour covers the bitmap exactly, spreads beyond it or falls short of it. Starting at
    // 5.3 it covers only 0.7 of the bitmap's first column, while from 0.3 to 57.4 its soft edges
    // lie wholly beside the bitmap. The faintest alpha, 0.004, is about one step of 255.
    const Drawing drawings[] = {
        colourOver("over just the bitmap", {5, 4}, {5, 4, 43, 30}, 0.35),
        colourOver("over all, on parts of pixels", {5, 4}, {-0.3, -0.6, 60.5, 60.7}, 0.8),
        colourOver("over the bitmap, on parts of pixels", {5, 4}, {0.3, 1.6, 57.1, 42.6}, 0.8),
        colourOver("over a bitmap cut by the edge", {-7, -3}, {0, 0, SIZE, SIZE}, 0.62),
        colourOver("not quite over all of it", {5, 4}, {5.3, 4, 43, 30}, 0.35),
        colourOver("transformed", {5, 4}, {0, 0, SIZE, SIZE}, 0.5,
                   {.redMultiplier = 0.5, .alphaMultiplier = 0.7, .greenOffset = 60}),
        colourOver("opaque", {5, 4}, {0, 0, SIZE, SIZE}, 1),
        colourOver("barely there", {5, 4}, {0, 0, SIZE, SIZE}, 0.004),
        markBetween("with a mark between on the bitmap", {10, 10, 5, 5}),
        markBetween("with a mark between beside it", {50, 40, 5, 5}),
        throughAWindow("with the colour in a window beside it", {50, 0, 10, 10}, false),
        throughAWindow("with the bitmap in a window", {10, 8, 20, 12}, true),
    };
    const Ref<BitmapData> picture = noisyPicture(Transparency::OPAQUE);
    for (const auto& [name, ours, cairo] : drawings) {
        BitmapData drawn(SIZE, SIZE, Transparency::OPAQUE, BLUE);
        ours(drawn, *picture);

        BitmapData expected(SIZE, SIZE, Transparency::OPAQUE, BLUE);
        drawInCairo(expected, *picture, cairo);

        // The stored words are compared whole, top byte included.
        EXPECT_TRUE(std::ranges::equal(drawn.pixels(), expected.pixels())) << name;
    }
}

/// The top byte of an opaque bitmap's pixels means nothing, and one never filled holds zeros there.
TEST(Canvas, DrawsAnOpaqueBitmapIntoEveryKindOfBitmapJustAsCairoDoes)
{
    const Drawing drawings[] = {
        drawnAt("drawn", {5, 4}),
        drawnAt("drawn across the edge", {-7, 40}),
        copiedBlending("copied with blending", {3, 2, 30, 20}, {9, 7}),
        colourOver("under a colour over all", {5, 4}, {0, 0, SIZE, SIZE}, 0.35),
        colourOver("under a colour over just the bitmap", {5, 4}, {5, 4, 43, 30}, 0.62),
        markBetween("with a mark between on the bitmap", {10, 10, 5, 5}),
    };
    // The picture with transparency serves as the counterpart: its alpha has to count, where the
    // top byte of the other two must not.
    const std::pair<const char*, Ref<BitmapData>> pictures[] = {
        {"an opaque picture", noisyPicture(Transparency::OPAQUE)},
        {"an opaque picture never filled", make<BitmapData>(43, 30, Transparency::OPAQUE)},
        {"a picture with transparency", noisyPicture(Transparency::TRANSPARENT)},
    };
    // Two kinds of target, three pictures and six drawings make 36 comparisons, each on a fresh
    // target already filled with a see-through colour.
    for (const Transparency transparency : {Transparency::OPAQUE, Transparency::TRANSPARENT}) {
        for (const auto& [pictureName, picture] : pictures) {
            for (const auto& [name, ours, cairo] : drawings) {
                BitmapData drawn(SIZE, SIZE, transparency, HALF_TEAL);
                ours(drawn, *picture);

                BitmapData expected(SIZE, SIZE, transparency, HALF_TEAL);
                drawInCairo(expected, *picture, cairo);

                EXPECT_TRUE(samePixels(drawn, expected))
                    << name << ": " << pictureName << " into a bitmap "
                    << (transparency == Transparency::OPAQUE ? "that is opaque" : "with transparency");
            }
        }
    }
}

/// The canvas holds an opaque bitmap back and lays it down later; no change to its pixels made meanwhile shows, and
/// what is drawn over it meanwhile stays on top.
TEST(Canvas, LaysAHeldBitmapDownBeforeItsPixelsOrTheTargetsChange)
{
    struct Change {
        const char* name;
        // Gets the bitmap's owner, the memory under the bitmap and the target, so that a change
        // can reach any of the three.
        std::function<void(std::unique_ptr<BitmapData>&, std::vector<std::uint32_t>&, BitmapData&)> made;
        // The colour expected at (6, 6): red where the bitmap changed too late to matter, green
        // where the target was filled over it.
        std::uint32_t shown;
    };
    const Change changes[] = {
        {"its pixels filled", [](auto& picture, auto&, auto&) { picture->fillRect(picture->rect(), GREEN); }, RED},
        {"its pixels filtered",
         [](auto& picture, auto&, auto&) { picture->applyFilter(ColorMatrixFilter({.red = {}, .green = {.red = 1}})); },
         RED},
        {"the bitmap gone and its pixels used again",
         [](auto& picture, auto& pixels, auto&) {
             // The bitmap goes first and its memory is overwritten after, so a canvas that still
             // read from there would lay down green.
             picture.reset();
             std::ranges::fill(pixels, GREEN);
         },
         RED},
        {"the target filled over it",
         [](auto&, auto&, auto& target) {
             // Covers columns and rows 5 to 7 of the target, and so (6, 6) but not (12, 12), where
             // the bitmap has to stay red.
             target.fillRect({5, 5, 3, 3}, GREEN);
         },
         GREEN},
    };
    for (const auto& [name, made, shown] : changes) {
        // Declared before the bitmap, which works on this memory without owning it, so it is still
        // there when the bitmap goes.
        std::vector<std::uint32_t> pixels(std::size_t{10} * 10, RED);
        auto picture = std::make_unique<BitmapData>(std::span(pixels), 10, 10);
        BitmapData target(20, 20, Transparency::OPAQUE, BLUE);
        {
            Canvas canvas(target);
            canvas.drawBitmap(*picture, {.matrix = Matrix::translation({5, 5})});
            // The change comes while the canvas is open with the bitmap drawn; the end of this
            // block then closes the canvas, before any pixel is read.
            made(picture, pixels, target);
        }
        EXPECT_EQ(target.getPixel(6, 6), shown) << name;
        // This is the bitmap's pixel (7, 7), which proves that the bitmap was laid down at all,
        // also where the first pixel was filled over.
        EXPECT_EQ(target.getPixel(12, 12), RED) << name;
    }
}

} // namespace
