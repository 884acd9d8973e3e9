/*
 * Checks bitmaps pixel by pixel: how they are filled, copied, drawn, recoloured, filtered and kept
 * as PNG, and how vector shapes land on them. The small tests compare with colours that can be
 * worked out by hand. The tests that hold turned bitmaps against Cairo lay the same bitmap on two
 * equal targets, once with BitmapData::draw and once with fillInCairo, and let equalPixels tell
 * where they part. Those with random input start from a fixed seed and count the drawings that
 * left a trace, so a run that painted next to nothing fails too.
 */
#include "platform/drawing/BitmapData.h"

#include "platform/display/Shape.h"
#include "platform/drawing/ColorMatrixFilter.h"
#include "platform/drawing/Recoloring.h"
#include "support/TestHost.h"
#include "support/Testing.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <numbers>
#include <random>
#include <sstream>

using namespace platform;

namespace {

constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t BLUE = 0xFF0000FF;
// Alpha comes first and the colour is not multiplied by it, as fillRect takes it and getPixel
// gives it back. In the bitmap's own memory, which is premultiplied, this is 0x80800000.
constexpr std::uint32_t HALF_RED = 0x80FF0000;

// Reads the pixels themselves, whereas BitmapData::inkedArea may answer with a larger area. It
// grows an empty rectangle by one pixel at a time, so a bitmap without ink gives an empty one, and
// the right and bottom edges lie one past the last ink. It suits transparent bitmaps: an opaque
// one reports alpha 0xFF, so its whole area would count.
PixelRect inkedArea(const BitmapData& bitmap)
{
    PixelRect inked;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (bitmap.getPixel(x, y) != 0)
                inked = inked.united({x, y, x + 1, y + 1});
        }
    }
    return inked;
}

/// Equal pixels, or how many differ and where the first one does. The top byte of an opaque bitmap's pixels means
/// nothing.
testing::AssertionResult equalPixels(const BitmapData& actual, const BitmapData& expected)
{
    const std::uint32_t meaningful = actual.transparent() ? 0xFFFFFFFF : 0x00FFFFFF;
    const auto pixels = actual.pixels();
    // Both bitmaps must have the same size, since the loop takes its length from the actual pixels
    // alone and uses the same index here.
    const auto wanted = expected.pixels();
    std::size_t differing = 0;
    std::size_t first = 0;
    // Going backwards leaves the lowest differing index in first without a test for whether one
    // was found before. The index is unsigned, so it is compared before it is lowered and stops at
    // 0 instead of wrapping.
    for (std::size_t index = pixels.size(); index-- > 0;) {
        if (((pixels[index] ^ wanted[index]) & meaningful) != 0) {
            ++differing;
            first = index;
        }
    }
    if (differing == 0)
        return testing::AssertionSuccess();
    std::ostringstream message;
    // Pixels lie row by row without gaps, so in a bitmap 80 wide index 165 is reported as (5, 2).
    // The two values are printed as stored, premultiplied and with the top byte that the
    // comparison may have ignored.
    message << differing << " pixels differ, the first at (" << first % actual.width() << ", " << first / actual.width()
            << "): " << std::hex << pixels[first] << " for " << wanted[first];
    return testing::AssertionFailure() << message.str();
}

// Filling with alpha 0 still gives solid blue here, and a copy blends though nobody asked for it.
// Half red has alpha 128 of 255, so red becomes 128 (0x80) and blue keeps 127 (0x7F). The clear
// second pixel of the source leaves the blue as it was.
TEST(BitmapData, IgnoresAlphaAndBlendsCopiesWhenOpaque)
{
    BitmapData opaque(3, 1, Transparency::OPAQUE);
    opaque.fillRect(opaque.rect(), 0x000000FF);
    BitmapData source(2, 1);
    source.fillRect({0, 0, 1, 1}, HALF_RED);

    opaque.copyPixels(source, source.rect(), {});

    EXPECT_EQ(opaque.getPixel(0, 0), 0xFF80007F);
    EXPECT_EQ(opaque.getPixel(1, 0), BLUE);
}

// The same source pixel is laid down twice: the plain copy brings its alpha along and wipes out
// the blue, the blended one mixes to the colour worked out for the opaque bitmap above. The third
// pixel shows that neither copy reaches past the source's single pixel.
TEST(BitmapData, ReplacesTransparentPixelsUnlessAskedToBlend)
{
    const BitmapData source(1, 1, Transparency::TRANSPARENT, HALF_RED);
    BitmapData target(3, 1, Transparency::TRANSPARENT, BLUE);

    target.copyPixels(source, source.rect(), {0, 0});
    target.copyPixels(source, source.rect(), {1, 0}, {.blend = true});

    EXPECT_EQ(target.getPixel(0, 0), HALF_RED);
    EXPECT_EQ(target.getPixel(1, 0), 0xFF80007F);
    EXPECT_EQ(target.getPixel(2, 0), BLUE);
}

TEST(BitmapData, TakesAlphaFromAMask)
{
    const BitmapData picture(10, 10, Transparency::OPAQUE, RED);
    BitmapData mask(2, 1);
    mask.fillRect({1, 0, 1, 1}, 0xFF000000);
    BitmapData target(2, 1, Transparency::TRANSPARENT, BLUE);

    // The mask is read from its own corner, not from (5, 5): its second pixel belongs to the
    // second pixel copied. Where the mask is clear the target becomes 0 and does not stay blue,
    // because this copy replaces.
    target.copyPixels(picture, {5, 5, 2, 1}, {}, {.alphaMask = &mask});

    EXPECT_EQ(target.getPixel(0, 0), 0U);
    EXPECT_EQ(target.getPixel(1, 0), RED);
}

TEST(BitmapData, IsDrawnOnlyWhereItHasInkYetComesOutTheSame)
{
    BitmapData strip(40, 10, Transparency::TRANSPARENT, BLUE);
    strip.fillRect({0, 0, 39, 10}, 0);
    // Ink is tracked as a rectangle that clearing a part does not shrink, so it still spans the
    // whole strip although one column of blue is left. Only the clearing of the whole rectangle
    // below starts it afresh, and the red fill then sets it to exactly its own edges.
    EXPECT_EQ(strip.inkedArea(), strip.area());
    strip.fillRect(strip.rect(), 0);
    strip.fillRect({4, 2, 6, 5}, RED);
    EXPECT_EQ(strip.inkedArea(), (PixelRect{4, 2, 10, 7}));

    const DrawOptions magnified{.matrix = Matrix::scaling(2, 2), .smoothing = true};
    BitmapData fromInk(80, 20);
    BitmapData fromAll(80, 20);
    fromInk.draw(strip, magnified);
    fromAll.draw(*strip.clone(), magnified);

    // Doubled, the ink would span 8 to 20 by 4 to 14, and smoothing adds one faint pixel on each
    // side. The centre of column 7 falls at 3.75 in the strip, between the pixel centres 3.5 and
    // 4.5, and so takes a quarter of the red; column 6 falls at 3.25 and takes none.
    EXPECT_EQ(inkedArea(fromInk), (PixelRect{7, 3, 21, 15}));
    EXPECT_TRUE(samePixels(fromInk, fromAll));
}

TEST(BitmapData, ClipsEveryRectangleAndSurvivesWildNumbers)
{
    const BitmapData source(4, 4, Transparency::TRANSPARENT, RED);
    BitmapData target(10, 10);
    // Cutting two columns and rows off the source rectangle moves the corner along by as much. The
    // copy therefore starts at column 7.5, which becomes 8, and at row -1, and of its four by four
    // pixels the target keeps columns 8 and 9 and rows 0 to 2.
    target.copyPixels(source, {-2, -2, 100, 100}, {5.5, -3});
    EXPECT_EQ(inkedArea(target), (PixelRect{8, 0, 10, 3}));

    // This clears the red left by the copy, so the empty area expected below proves two things:
    // the huge rectangle was cut to the bitmap, and neither the rectangle at NaN nor the matrix
    // that flattens the source to no width painted anything.
    target.fillRect({-1e30, -1e30, 3e30, 3e30}, 0);
    target.fillRect({std::nan(""), 0, 5, 5}, RED);
    target.draw(source, {.matrix = Matrix::scaling(0, 1)});
    EXPECT_TRUE(inkedArea(target).empty());
    EXPECT_THROW(BitmapData(-1, 1), Error);
}

TEST(BitmapData, KeepsASmoothedDrawingInsideItsMappedRectangle)
{
    const BitmapData source(8, 4, Transparency::TRANSPARENT, RED);
    const Matrix matrix = Matrix::scaling(3.3, 3.3).then(Matrix::rotation(0.4)).then(Matrix::translation({20.3, 9.6}));
    BitmapData target(60, 60);

    target.draw(source, {.matrix = matrix, .smoothing = true});

    const PixelRect allowed = PixelRect::around(matrix.map(source.rect()));
    // Joining the ink to the allowed rectangle must not enlarge it, which is to say that the ink
    // lies within. Here the ink reaches the edges of the source, so smoothing must not add the
    // extra pixel that ink inside a clear border gets.
    EXPECT_EQ(inkedArea(target).united(allowed), allowed);
    // This pixel lies near the middle of the turned source, so it has to keep the full colour; a
    // drawing that painted nothing would pass the check above.
    EXPECT_EQ(target.getPixel(30, 20), RED);
}

TEST(BitmapData, TurnsABitmapWithAClearBorderAsIfItFilledItsOutline)
{
    // Ink that keeps clear of the edges, and a copy whose every pixel counts as drawn on.
    BitmapData bordered(12, 8, Transparency::TRANSPARENT);
    bordered.fillRect({1, 1, 10, 6}, RED);
    bordered.fillRect({4, 2, 3, 3}, HALF_RED);
    BitmapData edgeToEdge(12, 8, Transparency::TRANSPARENT);
    edgeToEdge.copyPixels(bordered, bordered.rect(), {});

    const Matrix matrix =
        Matrix::scaling(2.25, 2.25).then(Matrix::rotation(0.4)).then(Matrix::translation({30.3, 5.6}));
    for (const bool smoothing : {false, true}) {
        // One transform changes nothing, one only fades and one changes colours, since a drawing
        // may be handled differently for each of them.
        for (const ColorTransform& transform : {ColorTransform{}, ColorTransform{.alphaMultiplier = 0.6},
                                                ColorTransform{.redMultiplier = 0.5, .blueOffset = 90}}) {
            const DrawOptions options{.matrix = matrix, .colorTransform = transform, .smoothing = smoothing};
            BitmapData painted(60, 60, Transparency::OPAQUE, BLUE);
            BitmapData filled(60, 60, Transparency::OPAQUE, BLUE);
            painted.draw(bordered, options);
            filled.draw(edgeToEdge, options);
            // Both targets are of the same kind and start out equal, so the stored words are
            // compared whole, with the top byte that equalPixels would leave out.
            EXPECT_TRUE(std::ranges::equal(painted.pixels(), filled.pixels())) << "smoothing " << smoothing;
        }
    }
}

TEST(BitmapData, AppliesColorTransformsBlendModesAndFilters)
{
    const BitmapData grey(1, 1, Transparency::OPAQUE, 0x808080);
    // Each expected colour is grey 0x80 laid on red. The first halves red to 0x40 and takes blue
    // to 128 + 200, held at 255. A tint replaces the colour, and alpha 0 leaves the red alone.
    // Adding holds red at 255 and brings 0x80 to the other two channels; multiplying gives 255 *
    // 128 / 255 = 0x80 for red and 0 for the rest.
    const std::pair<DrawOptions, std::uint32_t> cases[] = {
        {{.colorTransform = {.redMultiplier = 0.5, .blueOffset = 200}}, 0xFF4080FF},
        {{.colorTransform = ColorTransform::tint(0x123456)}, 0xFF123456},
        {{.colorTransform = {.alphaMultiplier = 0}}, 0xFFFF0000},
        {{.blendMode = BlendMode::ADD}, 0xFFFF8080},
        {{.blendMode = BlendMode::MULTIPLY}, 0xFF800000},
    };
    for (const auto& [options, expected] : cases) {
        BitmapData target(1, 1, Transparency::OPAQUE, RED);
        target.draw(grey, options);
        EXPECT_EQ(target.getPixel(0, 0), expected);
    }

    BitmapData filtered(1, 1, Transparency::TRANSPARENT, RED);
    // Only the alpha row is given, so the colour stays, and alpha is taken anew from red: 0.2 *
    // 255 = 51, or 0x33.
    filtered.applyFilter(ColorMatrixFilter({.alpha = {.red = 0.2}}));
    EXPECT_EQ(filtered.getPixel(0, 0), 0x33FF0000U);
}

/// The rectangle of ink, and one pixel more, filled with the bitmap turned, as Cairo fills it: through a clip of the
/// rectangle where the bitmap is only faded, recoloured beforehand otherwise.
void fillInCairo(BitmapData& target, const BitmapData& bitmap, const DrawOptions& options)
{
    const ColorTransform& transform = options.colorTransform;
    // Cairo can apply a plain fade itself while compositing. Any other change of colour, or a
    // multiplier above 1, has to be worked into the pixels first, and the fade is then already in
    // them.
    const bool onlyFades = transform.withoutFade().isNeutral() && transform.alphaMultiplier <= 1;
    // A copy, so that recolouring leaves the bitmap as it was. Cairo does not copy what it is
    // given, so this vector has to outlive the surface made on it.
    std::vector<std::uint32_t> pixels(bitmap.pixels().begin(), bitmap.pixels().end());
    if (!onlyFades)
        recolor(bitmap, transform, pixels);
    cairo_surface_t* bitmapSurface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width(), bitmap.height(), bitmap.width() * 4);
    // Cairo writes straight into the target's memory. For an opaque target the format is RGB24, in
    // which the top byte is unused, and so equalPixels does not look at it.
    cairo_surface_t* targetSurface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(target.pixels().data())),
        target.transparent() ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, target.width(), target.height(),
        target.width() * 4);
    cairo_t* context = cairo_create(targetSurface);
    // Clipped before the matrix is set, so this rectangle counts in pixels of the target and does
    // not turn with the bitmap.
    cairo_rectangle(context, 0, 0, target.width(), target.height());
    cairo_clip(context);
    // The number of the blend mode picks the operator, so this order has to follow that of the
    // BlendMode values.
    constexpr std::array OPERATORS{CAIRO_OPERATOR_OVER, CAIRO_OPERATOR_ADD, CAIRO_OPERATOR_MULTIPLY,
                                   CAIRO_OPERATOR_SCREEN};
    cairo_set_operator(context, OPERATORS[static_cast<std::size_t>(options.blendMode)]);
    const Matrix& m = options.matrix;
    const cairo_matrix_t turned{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(context, &turned);
    // For the ring below, ink from (1, 1) to (13, 10) grows to (0, 0) to (14, 11). The extra pixel
    // gives smoothing room to fade out, and the bitmap's own area limits it, so ink that touches
    // an edge ends there.
    const PixelRect shown = PixelRect::around(bitmap.inkedArea().toRectangle().grown(1)).intersected(bitmap.area());
    cairo_rectangle(context, shown.left, shown.top, shown.width(), shown.height());
    // Cairo ties a source to the matrix in force when it is set, so this has to come after
    // cairo_set_matrix for the picture to turn together with the rectangle.
    cairo_set_source_surface(context, bitmapSurface, 0, 0);
    // Samples beyond the bitmap repeat its edge pixels. An edge is then softened only by how much
    // of a pixel the fill covers, and not a second time by mixing in clear pixels.
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(context),
                             options.smoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    // A fill takes no alpha, so the turned rectangle becomes the clip and the source is painted
    // through it.
    if (onlyFades && transform.alphaMultiplier < 1) {
        cairo_clip(context);
        cairo_paint_with_alpha(context, transform.alphaMultiplier);
    } else {
        cairo_fill(context);
    }
    // The surfaces borrow the memory of the target and of the local copy, so they are let go
    // before that copy is.
    cairo_destroy(context);
    cairo_surface_destroy(targetSurface);
    cairo_surface_destroy(bitmapSurface);
}

/// Where no pixel around its turned ink could take a trace of it, a turned bitmap is not drawn at all.
TEST(BitmapData, TurnsABitmapWithAClearBorderJustAsCairoFillsIt)
{
    // Nine rows that widen from one pixel to nine: the ink's rectangle runs from (2, 2) to (11,
    // 11), yet its upper right half is clear.
    const auto triangle = [](BitmapData& bitmap) {
        for (int row = 0; row < 9; ++row)
            bitmap.fillRect({2, 2.0 + row, 1.0 + row, 1}, RED);
    };
    // The order matters, as each fill replaces what is there: the hole is cut from the solid
    // block, then the half red square covers one row of the ring's upper side and two rows of the
    // hole.
    const auto ring = [](BitmapData& bitmap) {
        bitmap.fillRect({1, 1, 12, 9}, RED);
        bitmap.fillRect({3, 3, 8, 5}, 0);
        bitmap.fillRect({4, 2, 3, 3}, HALF_RED);
    };
    const auto speck = [](BitmapData& bitmap) { bitmap.fillRect({9, 8, 1, 1}, HALF_RED); };
    const std::function<void(BitmapData&)> shapes[] = {triangle, ring, speck};
    // In turn an enlargement, a reduction, a turn just short of a quarter (1.57 against 1.5708)
    // and a skew. With three shapes, two filters and two alphas this makes 48 drawings, and the
    // two alphas take fillInCairo through both of its ways to paint.
    const Matrix matrices[] = {
        Matrix::scaling(2.25, 2.25).then(Matrix::rotation(0.4)).then(Matrix::translation({30.3, -5.6})),
        Matrix::scaling(0.4, 0.7).then(Matrix::rotation(-2.2)).then(Matrix::translation({30.5, 40})),
        Matrix::scaling(3.7, 1.2).then(Matrix::rotation(1.57)).then(Matrix::translation({60.1, -13.2})),
        Matrix{.a = 1.5, .b = 0.9, .c = -2.1, .d = 0.3, .tx = 45.9, .ty = 12.4},
    };
    for (std::size_t shape = 0; shape < std::size(shapes); ++shape) {
        BitmapData bitmap(14, 12, Transparency::TRANSPARENT);
        shapes[shape](bitmap);
        for (std::size_t matrix = 0; matrix < std::size(matrices); ++matrix) {
            for (const bool smoothing : {false, true}) {
                for (const double alpha : {1.0, 0.6}) {
                    const DrawOptions options{.matrix = matrices[matrix],
                                              .colorTransform = {.alphaMultiplier = alpha},
                                              .smoothing = smoothing};
                    BitmapData drawn(80, 80, Transparency::OPAQUE, BLUE);
                    drawn.draw(bitmap, options);
                    BitmapData filled(80, 80, Transparency::OPAQUE, BLUE);
                    fillInCairo(filled, bitmap, options);

                    EXPECT_TRUE(equalPixels(drawn, filled))
                        << "shape " << shape << ", matrix " << matrix << ", smoothing " << smoothing;
                }
            }
        }
    }
}

Matrix randomTurn(std::mt19937& random)
{
    std::uniform_real_distribution<double> unit(0, 1);
    // Multiplying two random numbers favours small scales: the range is 0.2 to 4, the average
    // about 1.15.
    const double scale = 0.2 + 3.8 * unit(random) * unit(random);
    // The height is scaled by 0.4 to 1.6 times as much as the width, 6.3 is just over a full turn,
    // and the skew goes up to a half either way. The corner lands between -10 and 70 on a target
    // of 80, so some drawings miss it in part or altogether.
    return Matrix::scaling(scale, scale * (0.4 + 1.2 * unit(random)))
        .then(Matrix::rotation(6.3 * unit(random)))
        .then(Matrix{.a = 1, .c = unit(random) - 0.5, .d = 1})
        .then(Matrix::translation({80 * unit(random) - 10, 80 * unit(random) - 10}));
}

/// Cairo fits its fixed-point matrix to the middle of the area that it composites, so bands that moved that middle
/// would shift samples by 1/65536 of a pixel, and now and then a pixel by one step of a channel or to its neighbour's
/// sample. A pixel that the fill covers in part is blended by that part, so a bitmap is painted whole only where its
/// clear border keeps such pixels from its ink.
TEST(BitmapData, LaysATurnedBitmapInBandsJustAsCairoFillsIt)
{
    // The fixed seed lets the drawing number in a failure be found again. One more or one fewer
    // random number anywhere in the loop changes all the drawings after it.
    std::mt19937 random(20);
    std::uniform_real_distribution<double> unit(0, 1);
    int painted = 0;
    for (int drawing = 0; drawing < 4000; ++drawing) {
        const int width = 6 + static_cast<int>(14 * unit(random));
        BitmapData bitmap(width, 6 + static_cast<int>(14 * unit(random)));
        // Ink that keeps clear of the edges.
        for (int mark = 0; mark < 4; ++mark) {
            // Left lies between 1 and the width less 2, and right between left and the width less
            // 1, so the outermost column on either side stays clear; top and bottom follow the
            // same rule.
            const double left = 1 + (bitmap.width() - 3) * unit(random);
            const double top = 1 + (bitmap.height() - 3) * unit(random);
            const double right = left + (bitmap.width() - 1 - left) * unit(random);
            bitmap.fillRect(Rectangle::fromEdges(left, top, right, top + (bitmap.height() - 1 - top) * unit(random)),
                            mark % 2 == 0 ? RED : HALF_RED);
        }
        // Even drawings blend normally and odd ones go through the four modes: drawing 1 takes
        // mode 0, 3 takes 1, 5 takes 2 and 7 takes 3. About half of them are not faded at all.
        const DrawOptions options{.matrix = randomTurn(random),
                                  .colorTransform = {.alphaMultiplier = unit(random) < 0.5 ? 1 : unit(random)},
                                  .blendMode =
                                      drawing % 2 == 0 ? BlendMode::NORMAL : static_cast<BlendMode>(drawing / 2 % 4),
                                  .smoothing = unit(random) < 0.5};
        BitmapData drawn(80, 80, Transparency::OPAQUE, BLUE);
        drawn.draw(bitmap, options);
        BitmapData filled(80, 80, Transparency::OPAQUE, BLUE);
        fillInCairo(filled, bitmap, options);

        ASSERT_TRUE(equalPixels(drawn, filled)) << "drawing " << drawing;
        painted += !samePixels(drawn, BitmapData(80, 80, Transparency::OPAQUE, BLUE));
    }
    // Equal pictures prove little if both are untouched, so more than 3000 of the 4000 must have
    // changed the blue.
    EXPECT_GT(painted, 3000);
}

/// A strip of dashes, inked from edge to edge across, turned as the slice line is: in whatever way Cairo is asked to
/// composite it, every pixel comes out as Cairo's own fill of its rectangle gives it, on any target.
TEST(BitmapData, TurnsAStripInkedToItsEdgesJustAsCairoFillsIt)
{
    std::mt19937 random(23);
    std::uniform_real_distribution<double> unit(0, 1);
    // The second transform changes colours, so fillInCairo recolours the strip beforehand; the
    // first leaves it on the plain path.
    const ColorTransform transforms[] = {{}, {.redMultiplier = 0.6, .blueMultiplier = 0.3, .greenOffset = 40}};
    int painted = 0;
    for (int drawing = 0; drawing < 3000; ++drawing) {
        BitmapData strip(20 + static_cast<int>(220 * unit(random)), 2 + static_cast<int>(22 * unit(random)));
        const int dash = 1 + static_cast<int>(30 * unit(random));
        const double inked = strip.width() * (0.2 + 0.8 * unit(random));
        // A gap of 1 to 12 clear pixels follows each dash, and the last dash is cut where the
        // inked part ends. Each runs the full height, so no clear border is left above or below.
        for (double left = 0; left < inked; left += dash + 1 + static_cast<int>(12 * unit(random)))
            strip.fillRect({left, 0, std::min<double>(dash, inked - left), 1.0 * strip.height()},
                           unit(random) < 0.8 ? 0xFFFFFFFF : HALF_RED);
        const double scale = unit(random) < 0.7 ? 1 : 0.5 + 1.5 * unit(random);
        // Quarter turns come out square in Cairo's fixed point, which fills them as boxes.
        const double turn = unit(random) < 0.1 ? std::numbers::pi / 2 * (1 + drawing % 4) : 6.3 * unit(random);
        const DrawOptions options{
            .matrix = Matrix::scaling(scale, scale)
                          .then(Matrix::rotation(turn))
                          .then(Matrix::translation({40 + 200 * unit(random), 40 + 200 * unit(random)})),
            .colorTransform = transforms[drawing % 2],
            .smoothing = unit(random) < 0.8};
        // Three kinds of target take turns: opaque, transparent and empty, and transparent with a
        // see-through colour already in it.
        const bool transparent = drawing % 3 != 0;
        const std::uint32_t background = drawing % 3 == 1 ? 0 : 0xC0306090;
        // Never drawn on, this is what the result is held against to tell whether the strip left a
        // trace.
        const BitmapData before(280, 280, transparent ? Transparency::TRANSPARENT : Transparency::OPAQUE, background);
        BitmapData drawn(280, 280, transparent ? Transparency::TRANSPARENT : Transparency::OPAQUE, background);
        drawn.draw(strip, options);
        BitmapData filled(280, 280, transparent ? Transparency::TRANSPARENT : Transparency::OPAQUE, background);
        fillInCairo(filled, strip, options);

        ASSERT_TRUE(equalPixels(drawn, filled)) << "drawing " << drawing;
        painted += !samePixels(drawn, before);
    }
    EXPECT_GT(painted, 2500);
}

/// A bitmap with a clear border of two pixels, or none, around ink of one colour.
Ref<BitmapData> inkedWithin(int width, int height, int border, std::uint32_t ink)
{
    auto bitmap = make<BitmapData>(width, height);
    // With a border of 2, a bitmap of 718 by 31 gets ink of 714 by 27 starting at (2, 2).
    bitmap->fillRect({1.0 * border, 1.0 * border, width - 2.0 * border, height - 2.0 * border}, ink);
    return bitmap;
}

/// Squashed hard in one direction, or skewed nearly flat, a turned bitmap samples far outside itself wherever the
/// drawing reaches more than a few pixels beyond it. Pixman composites nothing where such samples leave its 16.16 fixed
/// point, and a pixel that the fill covers in part spans many of the bitmap's pixels.
TEST(BitmapData, TurnsABitmapSquashedOrNearlyFlatJustAsCairoFillsIt)
{
    struct Case {
        int width;
        int height;
        int border;
        std::uint32_t ink;
        Matrix matrix;
        bool smoothing;
        int targetSize;
    };
    const double eighth = std::numbers::pi / 4;
    // The first strip is 1500 pixels long and 0.4 thick; at 45 degrees it spans about 1061 each
    // way, which a target of 1065 just holds. In the third, squashed to 0.0002, one target pixel
    // across the strip is 5000 rows of the bitmap, so seven pixels away samples are already past
    // 32767, the most that 16.16 can hold.
    const Case cases[] = {
        {1000, 40, 0, 0xFFFFFFFF,
         Matrix::scaling(1.5, 0.01)
             .then(Matrix::rotation(eighth))
             .then(Matrix::translation({2.5328427124746189, 2.25})),
         false, 1065},
        {3000, 40, 0, 0xFFFFFFFF,
         Matrix::scaling(2.2, 0.05).then(Matrix::rotation(eighth)).then(Matrix::translation({3, 3})), true, 4673},
        {1000, 40, 0, 0xFFFFFFFF,
         Matrix::scaling(1.5, 0.0002).then(Matrix::rotation(eighth)).then(Matrix::translation({2.5, 2.5})), true, 1065},
        {300, 24, 0, 0xFFFFFFFF, Matrix{.a = 3.058, .b = 3.026, .c = -0.153, .d = -0.165, .tx = 5, .ty = 6}, true, 930},
        {718, 31, 2, 0xFF20A060,
         Matrix{-1.1245885135090694, -1.1455102767161989, 0.033003112602434374, -0.032400339042911404,
                808.07647945748022, 824.59148205382917},
         true, 832},
        {567, 29, 2, 0xFF20A060,
         Matrix{0.63905310729015719, 1.1586931441751633, -0.031241151948654067, -0.057934657208758171,
                1.5547596569691533, 4.1054014701950781},
         false, 667},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const Case& drawing = cases[index];
        const auto bitmap = inkedWithin(drawing.width, drawing.height, drawing.border, drawing.ink);
        const DrawOptions options{.matrix = drawing.matrix, .smoothing = drawing.smoothing};
        BitmapData drawn(drawing.targetSize, drawing.targetSize);
        drawn.draw(*bitmap, options);
        BitmapData filled(drawing.targetSize, drawing.targetSize);
        fillInCairo(filled, *bitmap, options);

        EXPECT_TRUE(equalPixels(drawn, filled)) << "case " << index;
    }
}

/// A random turn, squashed by a factor of up to a few hundred, and so at times skewed nearly flat.
Matrix randomSquash(std::mt19937& random, double size)
{
    std::uniform_real_distribution<double> unit(0, 1);
    const double scale = 0.3 + 2.7 * unit(random);
    // The squash is by 10 to a power between -0.5 and -2.5, about a third down to a
    // three-hundredth. The turn before it decides the shape: without one the bitmap stays a
    // rectangle, while at 45 degrees its sides fold towards each other.
    return Matrix::rotation(6.3 * unit(random))
        .then(Matrix::scaling(scale, scale * std::pow(10, -0.5 - 2 * unit(random))))
        .then(Matrix::rotation(6.3 * unit(random)))
        .then(Matrix::translation({size * unit(random), size * unit(random)}));
}

TEST(BitmapData, TurnsRandomSquashedBitmapsJustAsCairoFillsThem)
{
    constexpr int TARGET = 1100;
    std::mt19937 random(26);
    std::uniform_real_distribution<double> unit(0, 1);
    int painted = 0;
    for (int drawing = 0; drawing < 600; ++drawing) {
        // Ink up to the edges and a clear border of two pixels alternate, as the two may be
        // painted in different ways.
        const int border = drawing % 2 == 0 ? 0 : 2;
        const auto bitmap = inkedWithin(100 + static_cast<int>(1400 * unit(random)),
                                        6 + static_cast<int>(40 * unit(random)), border, 0xC0A06020);
        const DrawOptions options{.matrix = randomSquash(random, TARGET),
                                  .colorTransform =
                                      drawing % 3 == 0 ? ColorTransform{.greenOffset = 50} : ColorTransform{},
                                  .smoothing = unit(random) < 0.7};
        // Of every four drawings one goes to an opaque target, one to an empty transparent one and
        // two onto a see-through colour.
        const auto transparency = drawing % 4 == 0 ? Transparency::OPAQUE : Transparency::TRANSPARENT;
        const std::uint32_t background = drawing % 4 == 1 ? 0 : 0xC0306090;
        BitmapData drawn(TARGET, TARGET, transparency, background);
        drawn.draw(*bitmap, options);
        BitmapData filled(TARGET, TARGET, transparency, background);
        fillInCairo(filled, *bitmap, options);

        ASSERT_TRUE(equalPixels(drawn, filled)) << "drawing " << drawing;
        painted += !samePixels(drawn, BitmapData(TARGET, TARGET, transparency, background));
    }
    // The limit is lower than the 600 drawings because a bitmap may fall outside the target or be
    // too thin to leave a trace.
    EXPECT_GT(painted, 400);
}

/// Runs of one colour, long and short, starting anywhere, are recoloured as each of their pixels would be alone.
TEST(BitmapData, RecoloursEveryPixelOfAPictureAsItWouldOneAlone)
{
    const std::uint32_t colors[] = {0, RED, HALF_RED, 0x20336699, BLUE, 0xFFFFFFFF};
    BitmapData picture(400, 3);
    // Runs are 1, 2, 3 pixels long and so on, starting at 0, 1, 3, 6, 10; the 28th starts at 378
    // and is cut off at the edge. Their colours take turns, and every sixth run is clear.
    for (int x = 0, run = 1; x < picture.width(); x += run++)
        picture.fillRect({1.0 * x, 0, 1.0 * run, 3}, colors[run % std::size(colors)]);
    // Column 17 lies in the sixth run, columns 15 to 20, which is clear. The lone blue pixel
    // breaks that run in the middle row only.
    picture.fillRect({17, 1, 1, 1}, BLUE);

    const DrawOptions fading{.colorTransform = {.redMultiplier = 0.6, .alphaMultiplier = 0.9, .blueOffset = 40}};
    BitmapData recoloured(picture.width(), picture.height());
    recoloured.draw(picture, fading);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // A bitmap of one pixel has no neighbour whose result could be used again, so it shows
            // what the transform does to that colour by itself.
            BitmapData alone(1, 1);
            alone.fillRect({0, 0, 1, 1}, picture.getPixel(x, y));
            BitmapData expected(1, 1);
            expected.draw(alone, fading);
            ASSERT_EQ(recoloured.getPixel(x, y), expected.getPixel(0, 0)) << x << ", " << y;
        }
    }
}

TEST(BitmapData, ComesBackFromAPngAndRefusesAnythingElse)
{
    const TemporaryFolder folder;
    const BitmapData original(3, 2, Transparency::TRANSPARENT, HALF_RED);
    original.writePng(folder.path() + "/picture.png");
    const std::string file = folder.read("picture.png");
    const std::vector<unsigned char> bytes(file.begin(), file.end());

    // PNG keeps colours that are not multiplied by alpha, so they are converted on the way out and
    // back. Half red survives this exactly: 255 becomes 128 and then 255 again.
    EXPECT_TRUE(samePixels(*BitmapData::fromPng(bytes), original));
    // Twenty bytes hold the PNG signature and only part of the header chunk, so a file cut short
    // must throw and not yield a picture.
    EXPECT_THROW(BitmapData::fromPng(std::span(bytes).first(20)), Error);
}

TEST(Graphics, ExtendsTheEdgeOfABitmapFill)
{
    const auto texture = make<BitmapData>(2, 1, Transparency::TRANSPARENT, RED);
    texture->fillRect({1, 0, 1, 1}, BLUE);
    Shape shape;
    shape.graphics().beginBitmapFill({.bitmap = texture});
    shape.graphics().drawRect({0, 0, 6, 6});
    BitmapData target(6, 6);
    target.draw(shape);
    EXPECT_EQ(target.getPixel(0, 4), RED);
    // Column 4 is blue because the last pixel is carried on; a texture that repeated every two
    // pixels would be red there.
    EXPECT_EQ(target.getPixel(4, 4), BLUE);
}

TEST(Graphics, DrawsAntialiasedWithLinesOverFillsAndInsideItsBounds)
{
    Shape shape;
    shape.graphics().lineStyle(4, BLUE);
    shape.graphics().beginFill(RED);
    shape.graphics().drawCircle({20, 20}, 10);
    BitmapData target(40, 40);
    target.draw(shape);

    // The line is 4 wide and centred on the circle, so it reaches 2 beyond the radius of 10: from
    // 20 - 12 = 8 to 20 + 12 = 32.
    EXPECT_TRUE(isNear(shape.getBounds(), Rectangle{8, 8, 24, 24}));
    EXPECT_EQ(inkedArea(target), (PixelRect{8, 8, 32, 32}));
    EXPECT_EQ(target.getPixel(20, 20), RED);
    EXPECT_EQ(target.getPixel(20, 10), BLUE);
    // The corners of this pixel lie between 11.3 and 12.7 from the centre, so the line's outer
    // edge at 12 runs through it and covers it only in part.
    EXPECT_GT(target.getPixel(11, 11) >> 24, 0U);
    EXPECT_LT(target.getPixel(11, 11) >> 24, 255U);
}

} // namespace
