#include "platform/drawing/Canvas.h"

#include "platform/drawing/BitmapData.h"
#include "platform/drawing/FlatBlending.h"
#include "platform/drawing/InkHull.h"
#include "platform/drawing/Pixel.h"
#include "platform/drawing/Recoloring.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

namespace platform {

namespace {

cairo_matrix_t toCairo(const Matrix& matrix)
{
    return {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
}

cairo_operator_t toCairo(BlendMode blendMode)
{
    constexpr std::array OPERATORS{CAIRO_OPERATOR_OVER, CAIRO_OPERATOR_ADD, CAIRO_OPERATOR_MULTIPLY,
                                   CAIRO_OPERATOR_SCREEN};
    return OPERATORS[static_cast<std::size_t>(blendMode)];
}

void trace(cairo_t* context, const Path& path, const Brush& brush)
{
    cairo_new_path(context);
    for (const auto& [kind, end, control1, control2] : path.segments()) {
        if (kind == Path::Segment::Kind::MOVE)
            cairo_move_to(context, end.x, end.y);
        else if (kind == Path::Segment::Kind::LINE)
            cairo_line_to(context, end.x, end.y);
        else
            cairo_curve_to(context, control1.x, control1.y, control2.x, control2.y, end.x, end.y);
    }
    const bool evenOdd = brush.fillRule == FillRule::EVEN_ODD;
    cairo_set_fill_rule(context, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    cairo_set_line_width(context, brush.strokeThickness.value_or(0));
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
}

void setColor(cairo_t* context, std::uint32_t rgb, double alpha, const ColorTransform& transform)
{
    const Pixel color = Pixel::of(rgb);
    cairo_set_source_rgba(context, (color.red * transform.redMultiplier + transform.redOffset) / 255,
                          (color.green * transform.greenMultiplier + transform.greenOffset) / 255,
                          (color.blue * transform.blueMultiplier + transform.blueOffset) / 255,
                          alpha * transform.alphaMultiplier + transform.alphaOffset / 255);
}

/// The colour as Cairo blends it, premultiplied.
std::uint32_t blendedColorOf(std::uint32_t rgb, double alpha, const ColorTransform& transform)
{
    static const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> probe(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1), cairo_surface_destroy);
    cairo_t* context = cairo_create(probe.get());
    cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
    setColor(context, rgb, alpha, transform);
    cairo_paint(context);
    cairo_destroy(context);
    cairo_surface_flush(probe.get());
    return *reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(probe.get()));
}

/// Row after row with no gap, as every bitmap's surface is.
std::span<std::uint32_t> rowOf(cairo_surface_t* surface, int y, int left, int right)
{
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    const std::size_t start = static_cast<std::size_t>(y) * cairo_image_surface_get_width(surface) + left;
    return {pixels + start, static_cast<std::size_t>(right - left)};
}

/// Whether Cairo, which rounds coordinates to 1/256 of a pixel, would cover every pixel of the area.
bool coversWhole(const Rectangle& mapped, const PixelRect& area)
{
    constexpr double HALF_STEP = 0.5 / 256;
    return mapped.x < area.left + HALF_STEP && mapped.y < area.top + HALF_STEP &&
           mapped.x + mapped.width > area.right - HALF_STEP && mapped.y + mapped.height > area.bottom - HALF_STEP;
}

/// A recoloured copy in a buffer that is kept, since a falling piece needs one in every frame.
cairo_surface_t* createRecoloredSurface(const BitmapData& bitmap, const ColorTransform& transform)
{
    static std::vector<std::uint32_t> buffer;
    buffer.resize(std::max(buffer.size(), bitmap.pixels().size()));
    recolor(bitmap, transform, buffer);
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(buffer.data()), CAIRO_FORMAT_ARGB32,
                                               bitmap.width(), bitmap.height(), bitmap.width() * 4);
}

/// Cairo fades a bitmap by itself; anything more needs a recoloured copy.
bool isOnlyAFade(const ColorTransform& transform)
{
    return transform.withoutFade().isNeutral() && transform.alphaMultiplier <= 1;
}

bool turns(const Matrix& matrix)
{
    return matrix.b != 0 || matrix.c != 0;
}

/// Whether the pixels around the ink lie inside the bitmap, where they are clear.
bool hasClearBorder(const BitmapData& bitmap)
{
    const PixelRect area = bitmap.area();
    const PixelRect& ink = bitmap.inkedArea();
    return bitmap.transparent() && ink.left > area.left && ink.top > area.top && ink.right < area.right &&
           ink.bottom < area.bottom;
}

/// Cairo's fixed point, of 1/256 of a pixel, widened so that the product of two coordinates fits.
using Fixed = std::int64_t;

struct FixedPoint {
    Fixed x;
    Fixed y;
};

/// Cairo's fixed point holds coordinates up to 2^23 pixels; within half of that, ours is the same.
bool fitsFixedPoint(const Rectangle& mapped)
{
    constexpr double LIMIT = 1 << 22;
    return mapped.x > -LIMIT && mapped.y > -LIMIT && mapped.right() < LIMIT && mapped.bottom() < LIMIT;
}

/// The corners of the path that cairo_rectangle() traces, in fixed point: the first is mapped as a point, each side
/// after it as a distance.
std::array<FixedPoint, 4> fixedCorners(const Rectangle& rectangle, const Matrix& matrix)
{
    const auto fixed = [](double value) { return static_cast<Fixed>(std::nearbyint(value * 256)); };
    std::array<FixedPoint, 4> corners;
    corners[0] = {fixed((matrix.a * rectangle.x + matrix.c * rectangle.y) + matrix.tx),
                  fixed((matrix.b * rectangle.x + matrix.d * rectangle.y) + matrix.ty)};
    const std::array<Point, 3> sides{{{rectangle.width, 0}, {0, rectangle.height}, {-rectangle.width, 0}}};
    for (std::size_t side = 0; side < sides.size(); ++side) {
        const auto [across, down] = sides[side];
        corners[side + 1] = {corners[side].x + fixed(matrix.a * across + matrix.c * down),
                             corners[side].y + fixed(matrix.b * across + matrix.d * down)};
    }
    return corners;
}

/// Where the edge from the upper end down to the lower one meets the row, rounded down.
Fixed xOnEdge(FixedPoint upper, FixedPoint lower, Fixed y)
{
    if (y == lower.y)
        return lower.x;
    const Fixed run = (y - upper.y) * (lower.x - upper.x);
    const Fixed rise = lower.y - upper.y;
    return upper.x + run / rise - (run % rise != 0 && (run < 0) != (rise < 0));
}

/// The pixels of the clip that Cairo composites when it fills the rectangle under the matrix. The fill cuts the edges
/// of the path to the clip's rows, as the edges themselves run, and rounds out what is left before the clip's columns
/// come in.
PixelRect fillExtents(const Rectangle& rectangle, const Matrix& matrix, const PixelRect& clip)
{
    const std::array<FixedPoint, 4> corners = fixedCorners(rectangle, matrix);
    const Fixed clipTop = Fixed{clip.top} * 256;
    const Fixed clipBottom = Fixed{clip.bottom} * 256;
    Fixed left = INT64_MAX;
    Fixed top = INT64_MAX;
    Fixed right = INT64_MIN;
    Fixed bottom = INT64_MIN;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const auto [upper, lower] = std::minmax(corners[corner], corners[(corner + 1) % corners.size()],
                                                [](FixedPoint one, FixedPoint other) { return one.y < other.y; });
        const Fixed firstRow = std::max(upper.y, clipTop);
        const Fixed lastRow = std::min(lower.y, clipBottom);
        if (firstRow > lastRow)
            continue;
        for (const Fixed y : {firstRow, lastRow}) {
            left = std::min(left, xOnEdge(upper, lower, y));
            right = std::max(right, xOnEdge(upper, lower, y));
        }
        top = std::min(top, firstRow);
        bottom = std::max(bottom, lastRow);
    }
    if (left > right)
        return {};
    const auto floorPixel = [](Fixed value) { return static_cast<int>(value >> 8); };
    const auto ceilPixel = [](Fixed value) { return static_cast<int>((value + 255) >> 8); };
    return PixelRect{floorPixel(left), floorPixel(top), ceilPixel(right), ceilPixel(bottom)}.intersected(clip);
}

/// The coverage of the rectangle under the matrix, as Cairo's fill of it has, over the pixels of the area.
std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>
coverageOf(const Rectangle& rectangle, const Matrix& matrix, const PixelRect& area)
{
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> coverage(
        cairo_image_surface_create(CAIRO_FORMAT_A8, area.width(), area.height()), cairo_surface_destroy);
    // Moved by whole pixels, which leaves every point of the path in Cairo's fixed point where the fill has it.
    cairo_surface_set_device_offset(coverage.get(), -area.left, -area.top);
    cairo_t* context = cairo_create(coverage.get());
    const cairo_matrix_t mapped = toCairo(matrix);
    cairo_set_matrix(context, &mapped);
    cairo_rectangle(context, rectangle.x, rectangle.y, rectangle.width, rectangle.height);
    cairo_fill(context);
    cairo_destroy(context);
    cairo_surface_flush(coverage.get());
    // Else it would move the mask as well.
    cairo_surface_set_device_offset(coverage.get(), 0, 0);
    return coverage;
}

/// Adds the area's corner pixels to the path. A clip with them spans the area, and Cairo fits its fixed-point matrix to
/// the middle of what it composites. Where they lie far from the ink, pixman may skip them, and would change nothing.
void traceCorners(cairo_t* context, const PixelRect& area)
{
    for (const int x : {area.left, area.right - 1}) {
        for (const int y : {area.top, area.bottom - 1})
            cairo_rectangle(context, x, y, 1, 1);
    }
}

/// Pixman walks the samples of a box, and of a pixel around it, in 16.16 fixed point, and skips without a word a box
/// whose samples would leave that range. Cairo's own fill composites spans that stay close to the bitmap.
bool samplesStayInRange(std::span<const PixelRect> boxes, const Matrix& toBitmap)
{
    // A smoothed sample takes the pixel beyond.
    constexpr double RANGE = 0x7fff - 2;
    return std::ranges::all_of(boxes, [&](const PixelRect& box) {
        const Rectangle sampled = toBitmap.map(box.toRectangle().grown(2));
        return sampled.x > -RANGE && sampled.y > -RANGE && sampled.right() < RANGE && sampled.bottom() < RANGE;
    });
}

/// Whether each pixel that the fill of the rectangle around the ink and a clear pixel more covers in part samples only
/// clear pixels. Such a pixel reaches past the rectangle, so its centre lies within half its span, in the bitmap's
/// pixels, of the rectangle's edge; a smoothed sample takes ink half a pixel away. The slack covers Cairo's rounding of
/// the outline to 1/256 of a pixel, and that of its matrix to 1/65536 across the extents.
bool samplesOnlyClearWhereCoveredInPart(const Matrix& toBitmap, bool smoothing, const PixelRect& extents)
{
    const double span =
        std::max(std::abs(toBitmap.a) + std::abs(toBitmap.c), std::abs(toBitmap.b) + std::abs(toBitmap.d));
    const double inkReach = smoothing ? 0.5 : 0;
    const double slack = span / 256 + (64.0 + std::max(extents.width(), extents.height())) / 65536;
    return span / 2 + inkReach + slack <= 1;
}

/// The canvases that are open, newest first. Drawing happens on one thread.
Canvas* newestOpen = nullptr;

} // namespace

Canvas::Canvas(BitmapData& target) : Canvas(target, target.area()) {}

Canvas::Canvas(BitmapData& target, const PixelRect& clip)
    : _target(target), _clip(clip.intersected(target.area())), _olderOpen(newestOpen),
      _context(cairo_create(target._surface))
{
    letGoOf(target);
    newestOpen = this;
    cairo_rectangle(_context, _clip.left, _clip.top, _clip.width(), _clip.height());
    cairo_clip(_context);
}

Canvas::~Canvas()
{
    clearIfStillDue();
    layHeld();
    cairo_destroy(_context);
    Canvas** link = &newestOpen;
    while (*link != this)
        link = &(*link)->_olderOpen;
    *link = _olderOpen;
    _target.noteChange(_touched);
}

void Canvas::letGoOf(const BitmapData& bitmap)
{
    for (Canvas* canvas = newestOpen; canvas; canvas = canvas->_olderOpen) {
        if (canvas->_held && (canvas->_held->surface == bitmap._surface || &canvas->_target == &bitmap))
            canvas->layHeld();
    }
}

/// False when there is nothing to draw. A matrix without an inverse would put Cairo into an error state for good.
bool Canvas::begin(const Rectangle& bounds, const DrawOptions& options)
{
    clearIfStillDue();
    const PixelRect reach = PixelRect::around(options.matrix.map(bounds)).intersected(_clip);
    if (reach.empty() || !options.matrix.inverted())
        return false;
    if (_held && !reach.intersected(_held->area).empty())
        layHeld();

    _touched = _touched.united(reach);
    const cairo_matrix_t matrix = toCairo(options.matrix);
    cairo_set_matrix(_context, &matrix);
    cairo_set_operator(_context, toCairo(options.blendMode));
    return true;
}

void Canvas::clearIfStillDue()
{
    if (const auto argb = std::exchange(_dueClear, std::nullopt))
        clear(*argb);
}

bool Canvas::covers(const Path& path, const Brush& brush, Point point)
{
    const auto bounds = brush.boundsOf(path);
    if (!bounds || !bounds->contains(point))
        return false;

    static BitmapData nothing(0, 0);
    const Canvas canvas(nothing);
    trace(canvas._context, path, brush);
    return (brush.strokeThickness ? cairo_in_stroke : cairo_in_fill)(canvas._context, point.x, point.y);
}

PixelRect Canvas::area() const
{
    return _target.area();
}

void Canvas::clear(std::uint32_t argb)
{
    begin(_clip.toRectangle(), {});
    cairo_set_operator(_context, CAIRO_OPERATOR_SOURCE);
    setColor(_context, argb, _target.transparent() ? Pixel::of(argb).alpha / 255.0 : 1, {});
    cairo_paint(_context);
}

void Canvas::clearFirst(std::uint32_t argb)
{
    _dueClear = argb;
}

void Canvas::pushWindow(const Rectangle& window, const Matrix& matrix)
{
    cairo_save(_context);
    ++_windows;
    cairo_new_path(_context);
    if (begin(window, {.matrix = matrix}))
        cairo_rectangle(_context, window.x, window.y, window.width, window.height);
    cairo_clip(_context);
}

void Canvas::popWindow()
{
    cairo_restore(_context);
    --_windows;
}

void Canvas::drawPath(const Path& path, const Brush& brush, const DrawOptions& options)
{
    const auto bounds = brush.boundsOf(path);
    if (!bounds)
        return;
    if (isFlatColorOverHeld(path, brush, options))
        return blendOverHeld(*bounds, brush, options);
    if (!begin(*bounds, options))
        return;

    trace(_context, path, brush);
    if (brush.bitmapFill.bitmap) {
        fillWithBitmap(*brush.bitmapFill.bitmap, brush.bitmapFill, options.colorTransform);
    } else {
        setColor(_context, brush.color, brush.alpha, options.colorTransform);
        (brush.strokeThickness ? cairo_stroke : cairo_fill)(_context);
    }
}

void Canvas::drawBitmap(const BitmapData& bitmap, const DrawOptions& options)
{
    if (bitmap.inkedArea().empty())
        return;
    // Each way below gives the very pixels of the last, Cairo's own fill of the rectangle around the ink, for the
    // inputs that it takes, and costs less.
    // 1. Held, and copied row by row: an opaque bitmap on whole pixels, unchanged and outside a window, whose pixels
    //    replace the target's, as the fill's do.
    if (const PixelRect replaced = replacedBy(bitmap, options); !replaced.empty()) {
        if (_dueClear)
            clearAround(replaced);
        return hold(bitmap, replaced, static_cast<int>(options.matrix.tx), static_cast<int>(options.matrix.ty));
    }

    // Clear pixels cost as much as any. Smoothing spreads the ink by less than one.
    const Rectangle shown =
        PixelRect::around(bitmap.inkedArea().toRectangle().grown(1)).intersected(bitmap.area()).toRectangle();
    if (!begin(shown, options))
        return;
    const Matrix& matrix = options.matrix;
    // Cairo fills a turned rectangle one row at a time, which costs far more than its pixels. The banded ways lay the
    // bitmap through bands around its turned ink, with the fill's source and matrix. They are not taken inside a
    // window, whose own clip would move the middle of what is composited, nor where the fill's outline leaves its
    // fixed point.
    if (turns(matrix) && _windows == 0 && fitsFixedPoint(matrix.map(shown))) {
        const PixelRect drawn = fillExtents(shown, matrix, _clip);
        if (drawn.empty())
            return;
        // Kept, since a falling piece needs them in every frame.
        static std::vector<PixelRect> bands;
        coverInkHull(bitmap.inkHull(), matrix, drawn, bands);
        const Matrix toBitmap = *matrix.inverted();
        if (samplesStayInRange(bands, toBitmap)) {
            // 2. Painted whole: behind a clear border, under a matrix that shrinks it too little for a pixel that the
            //    fill covers in part to sample its ink. Every other pixel the fill covers whole, with the same sample.
            if (hasClearBorder(bitmap) && samplesOnlyClearWhereCoveredInPart(toBitmap, options.smoothing, drawn))
                return layInBands(bitmap, options, drawn, bands, nullptr);
            // 3. Through the fill's coverage, drawn apart: unfaded and in a normal blend, each pixel takes the fill's
            //    sample, blended by the fill's coverage.
            if (options.blendMode == BlendMode::NORMAL && options.colorTransform.alphaMultiplier >= 1)
                return layInBands(bitmap, options, drawn, bands, coverageOf(shown, matrix, drawn).get());
        }
    }
    // 4. Filled, which any input may take.
    cairo_new_path(_context);
    cairo_rectangle(_context, shown.x, shown.y, shown.width, shown.height);
    fillWithBitmap(bitmap, {.smoothing = options.smoothing}, options.colorTransform);
}

void Canvas::fillFaded(const PixelRect& area, std::uint32_t opaqueRgb, double alpha)
{
    if (alpha <= 0 || !begin(area.toRectangle(), {}))
        return;
    // Cairo takes a fade as 16 bits and blends with the top 8; a bitmap's channel is multiplied by those and rounded.
    // The colour is put in the middle of the 16-bit step that ends at the same 8 bits.
    const auto fade = static_cast<std::uint32_t>(std::lround(alpha * 65535)) >> 8;
    const auto level = [&](std::uint32_t channel) {
        const std::uint32_t product = channel * fade + 128;
        const std::uint32_t faded = (product + (product >> 8)) >> 8;
        return (faded * 256 + 128) / 65535.0 / alpha;
    };
    const Pixel color = Pixel::of(opaqueRgb);
    cairo_set_source_rgba(_context, level(color.red), level(color.green), level(color.blue), alpha);
    cairo_new_path(_context);
    cairo_rectangle(_context, area.left, area.top, area.width(), area.height());
    cairo_fill(_context);
}

void Canvas::replaceWith(const BitmapData& source, int x, int y)
{
    begin(_clip.toRectangle(), {});
    cairo_set_operator(_context, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(_context, source._surface, x, y);
    cairo_paint(_context);
}

void Canvas::blendThrough(const BitmapData& source, int x, int y, const BitmapData& mask, int maskX, int maskY)
{
    begin(_clip.toRectangle(), {});
    cairo_set_source_surface(_context, source._surface, x, y);
    cairo_mask_surface(_context, mask._surface, maskX, maskY);
}

/// The pixels of the clip that the bitmap would replace with its own, unchanged; empty when there are none, and in a
/// window, whose edges they would not keep to.
PixelRect Canvas::replacedBy(const BitmapData& bitmap, const DrawOptions& options) const
{
    const Matrix& matrix = options.matrix;
    const bool onWholePixels =
        matrix.isTranslation() && matrix.tx == std::round(matrix.tx) && matrix.ty == std::round(matrix.ty);
    if (!onWholePixels || _windows > 0 || bitmap.transparent() || !options.colorTransform.isNeutral() ||
        options.blendMode != BlendMode::NORMAL)
        return {};
    return bitmap.area().moved(static_cast<int>(matrix.tx), static_cast<int>(matrix.ty)).intersected(_clip);
}

/// Does the clearing that is due, but for the pixels that are about to be replaced.
void Canvas::clearAround(const PixelRect& replaced)
{
    const auto argb = std::exchange(_dueClear, std::nullopt);
    const PixelRect& all = _clip;
    const std::array bands{PixelRect{all.left, all.top, all.right, replaced.top},
                           PixelRect{all.left, replaced.bottom, all.right, all.bottom},
                           PixelRect{all.left, replaced.top, replaced.left, replaced.bottom},
                           PixelRect{replaced.right, replaced.top, all.right, replaced.bottom}};
    for (const PixelRect& band : bands) {
        if (band.empty())
            continue;
        begin(band.toRectangle(), {});
        cairo_set_operator(_context, CAIRO_OPERATOR_SOURCE);
        setColor(_context, *argb, _target.transparent() ? Pixel::of(*argb).alpha / 255.0 : 1, {});
        cairo_rectangle(_context, band.left, band.top, band.width(), band.height());
        cairo_fill(_context);
    }
}

void Canvas::hold(const BitmapData& bitmap, const PixelRect& area, int left, int top)
{
    layHeld();
    _touched = _touched.united(area);
    _held = HeldBitmap{cairo_surface_reference(bitmap._surface), area, left, top};
}

void Canvas::layHeld()
{
    if (!_held)
        return;
    layHeldBlending(std::nullopt);
}

bool Canvas::isFlatColorOverHeld(const Path& path, const Brush& brush, const DrawOptions& options) const
{
    return _held && _windows == 0 && !brush.bitmapFill.bitmap && !brush.strokeThickness && path.isRectangle() &&
           options.blendMode == BlendMode::NORMAL && !turns(options.matrix) &&
           coversWhole(options.matrix.map(*path.bounds()), _clip);
}

/// The colour is blended into the held bitmap's pixels as they are laid down, and Cairo fills the rest of the clip.
void Canvas::blendOverHeld(const Rectangle& bounds, const Brush& brush, const DrawOptions& options)
{
    // Taken out while Cairo fills around it, so that begin() does not lay it down.
    const HeldBitmap held = *std::exchange(_held, std::nullopt);
    begin(bounds, options);
    cairo_identity_matrix(_context);
    cairo_new_path(_context);
    cairo_rectangle(_context, _clip.left, _clip.top, _clip.width(), _clip.height());
    cairo_rectangle(_context, held.area.left, held.area.top, held.area.width(), held.area.height());
    cairo_set_fill_rule(_context, CAIRO_FILL_RULE_EVEN_ODD);
    setColor(_context, brush.color, brush.alpha, options.colorTransform);
    cairo_fill(_context);

    _held = held;
    layHeldBlending(blendedColorOf(brush.color, brush.alpha, options.colorTransform));
}

/// Lays the held bitmap down, with the premultiplied colour blended over it if there is one, and lets it go.
void Canvas::layHeldBlending(std::optional<std::uint32_t> colorOver)
{
    const auto [surface, area, left, top] = *std::exchange(_held, std::nullopt);
    cairo_surface_flush(_target._surface);
    for (int y = area.top; y < area.bottom; ++y) {
        const auto held = rowOf(surface, y - top, area.left - left, area.right - left);
        const auto laid = rowOf(_target._surface, y, area.left, area.right);
        if (colorOver)
            blendFlatColorOver(held, *colorOver, laid);
        else
            std::ranges::copy(held, laid.begin());
        // The top byte of an opaque bitmap's pixels means nothing, and may be 0; a target with transparency takes it
        // for alpha.
        if (_target.transparent())
            std::ranges::for_each(laid, [](std::uint32_t& pixel) { pixel |= Pixel::OPAQUE_ALPHA; });
    }
    cairo_surface_mark_dirty_rectangle(_target._surface, area.left, area.top, area.width(), area.height());
    cairo_surface_destroy(surface);
}

/// Lays the bitmap down through the bands, painted whole or through the coverage over the drawn part of the fill's
/// extents. The clip spans that part, corner to corner, so that Cairo fits its fixed-point matrix to the same middle
/// as in the fill, and each pixel takes the fill's sample.
void Canvas::layInBands(const BitmapData& bitmap, const DrawOptions& options, const PixelRect& drawn,
                        std::span<const PixelRect> bands, cairo_surface_t* coverage)
{
    cairo_save(_context);
    cairo_identity_matrix(_context);
    cairo_new_path(_context);
    traceCorners(_context, drawn);
    for (const PixelRect& band : bands)
        cairo_rectangle(_context, band.left, band.top, band.width(), band.height());
    cairo_clip(_context);

    const ColorTransform& colorTransform = options.colorTransform;
    const bool onlyFades = isOnlyAFade(colorTransform);
    cairo_surface_t* surface =
        onlyFades ? cairo_surface_reference(bitmap._surface) : createRecoloredSurface(bitmap, colorTransform);
    cairo_set_source_surface(_context, surface, 0, 0);
    cairo_surface_destroy(surface);
    // From the target's pixels to the bitmap's, as the fill has it: the inverse that Cairo keeps of its matrix.
    cairo_matrix_t toBitmap = toCairo(options.matrix);
    cairo_matrix_invert(&toBitmap);
    cairo_pattern_t* pattern = cairo_get_source(_context);
    cairo_pattern_set_matrix(pattern, &toBitmap);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, options.smoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    if (coverage)
        cairo_mask_surface(_context, coverage, drawn.left, drawn.top);
    else
        cairo_paint_with_alpha(_context, onlyFades ? colorTransform.alphaMultiplier : 1);
    cairo_restore(_context);
}

void Canvas::fillWithBitmap(const BitmapData& bitmap, const BitmapFill& fill, const ColorTransform& colorTransform)
{
    const auto toBitmap = fill.matrix.inverted();
    if (!toBitmap || bitmap.area().empty())
        return;

    const bool onlyFades = isOnlyAFade(colorTransform);
    cairo_surface_t* surface =
        onlyFades ? cairo_surface_reference(bitmap._surface) : createRecoloredSurface(bitmap, colorTransform);
    cairo_save(_context);
    cairo_set_source_surface(_context, surface, 0, 0);
    cairo_surface_destroy(surface);

    cairo_pattern_t* pattern = cairo_get_source(_context);
    const cairo_matrix_t matrix = toCairo(*toBitmap);
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, fill.smoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);

    if (onlyFades && colorTransform.alphaMultiplier < 1) {
        cairo_clip(_context);
        cairo_paint_with_alpha(_context, colorTransform.alphaMultiplier);
    } else {
        cairo_fill(_context);
    }
    cairo_restore(_context);
}

} // namespace platform
