#pragma once

#include "platform/drawing/Brush.h"
#include "platform/drawing/Drawable.h"
#include "platform/geometry/PixelRect.h"

#include <span>

struct _cairo;
struct _cairo_surface;

namespace platform {

class BitmapData;

/// One spell of drawing into a BitmapData. The bitmap's observers hear of the changes when the canvas goes away.
///
/// Two pieces of work wait, so that a pixel is written as few times as may be:
/// 1. The clear that clearFirst() asks for waits for the first drawing, which does it before anything else: all of it,
///    or all but the pixels that the drawing replaces when that is an opaque bitmap that is held.
/// 2. An opaque bitmap on whole pixels and outside any window is held instead of drawn. It is laid down as soon as
///    another drawing reaches its pixels, another bitmap is held, or its own pixels or the target's are about to change
///    in any other way. A flat colour over the whole clip is blended into it as it is laid down.
/// Every other drawing starts in begin(), which does the clear and lays the held bitmap down where they are due. The
/// destructor does whatever still waits, in the same order.
class Canvas {
public:
    explicit Canvas(BitmapData& target);
    Canvas(BitmapData& target, const PixelRect& clip);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    /// Whether the path, drawn with the brush, would cover the point.
    static bool covers(const Path& path, const Brush& brush, Point point);

    /// The whole target, and the part of it that can be drawn on.
    PixelRect area() const;
    const PixelRect& clip() const { return _clip; }

    /// Replaces all pixels inside the clip.
    void clear(std::uint32_t argb);

    /// Clears the clip before anything else is drawn, but for the pixels that the first drawing replaces when it is an
    /// opaque bitmap.
    void clearFirst(std::uint32_t argb);

    /// Keeps all drawing inside a mapped rectangle, until the matching popWindow().
    void pushWindow(const Rectangle& window, const Matrix& matrix);
    void popWindow();

    void drawPath(const Path& path, const Brush& brush, const DrawOptions& options);

    /// Touches no pixel outside the bitmap's mapped rectangle, smoothed or not.
    void drawBitmap(const BitmapData& bitmap, const DrawOptions& options);

    /// Blends in whole pixels of one opaque colour, faded, to just the values that drawBitmap() gives a bitmap of that
    /// colour at that alpha.
    void fillFaded(const PixelRect& area, std::uint32_t opaqueRgb, double alpha);

    /// Puts the source's corner at (x, y) and replaces the pixels under it.
    void replaceWith(const BitmapData& source, int x, int y);

    /// Blends the source in with its corner at (x, y), through the alpha of a mask with its corner at (maskX, maskY).
    void blendThrough(const BitmapData& source, int x, int y, const BitmapData& mask, int maskX, int maskY);

private:
    friend class BitmapData;

    /// An opaque bitmap on whole pixels, not yet laid down. The reference keeps its pixels, which the bitmap may not.
    struct HeldBitmap {
        _cairo_surface* surface;
        PixelRect area;
        int left;
        int top;
    };

    /// Lays down what any open canvas holds of the bitmap's pixels or over them, before they change.
    static void letGoOf(const BitmapData& bitmap);

    bool begin(const Rectangle& bounds, const DrawOptions& options);
    void clearIfStillDue();
    void clearAround(const PixelRect& replaced);
    PixelRect replacedBy(const BitmapData& bitmap, const DrawOptions& options) const;
    void hold(const BitmapData& bitmap, const PixelRect& area, int left, int top);
    void layHeld();
    bool isFlatColorOverHeld(const Path& path, const Brush& brush, const DrawOptions& options) const;
    void blendOverHeld(const Rectangle& bounds, const Brush& brush, const DrawOptions& options);
    void layHeldBlending(std::optional<std::uint32_t> colorOver);
    void layInBands(const BitmapData& bitmap, const DrawOptions& options, const PixelRect& drawn,
                    std::span<const PixelRect> bands, _cairo_surface* coverage);
    void fillWithBitmap(const BitmapData& bitmap, const BitmapFill& fill, const ColorTransform& colorTransform);

    BitmapData& _target;
    PixelRect _clip;
    PixelRect _touched;
    /// The work that waits, as the class tells.
    std::optional<std::uint32_t> _dueClear;
    std::optional<HeldBitmap> _held;
    /// Nothing is held inside a window, whose edges a bitmap laid down as it is would not keep to.
    int _windows = 0;
    /// The next in the list of open canvases.
    Canvas* _olderOpen;
    _cairo* _context;
};

} // namespace platform
