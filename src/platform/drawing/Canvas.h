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

    /// Touches no pixel outside the bitmap's mapped rectangle, smoothed or not. An opaque bitmap put on whole pixels is
    /// only laid down when other drawing reaches its pixels, so that a flat colour over it costs one pass: its pixels
    /// are not to change while the canvas lasts.
    void drawBitmap(const BitmapData& bitmap, const DrawOptions& options);

    /// Blends in whole pixels of one opaque colour, faded, to just the values that drawBitmap() gives a bitmap of that
    /// colour at that alpha.
    void fillFaded(const PixelRect& area, std::uint32_t opaqueRgb, double alpha);

    /// Puts the source's corner at (x, y) and replaces the pixels under it.
    void replaceWith(const BitmapData& source, int x, int y);

    /// Blends the source in with its corner at (x, y), through the alpha of a mask with its corner at (maskX, maskY).
    void blendThrough(const BitmapData& source, int x, int y, const BitmapData& mask, int maskX, int maskY);

private:
    /// An opaque bitmap on whole pixels, not yet laid down.
    struct HeldBitmap {
        _cairo_surface* surface;
        PixelRect area;
        int left;
        int top;
    };

    void hold(const BitmapData& bitmap, const PixelRect& area, int left, int top);
    void layHeld();
    void layHeldBlending(std::optional<std::uint32_t> colorOver);
    bool blendOverHeld(const Path& path, const Brush& brush, const DrawOptions& options);
    bool begin(const Rectangle& bounds, const DrawOptions& options);
    void clearIfStillDue();
    PixelRect replacedBy(const BitmapData& bitmap, const DrawOptions& options) const;
    void clearAround(const PixelRect& replaced);
    void paintWhole(const BitmapData& bitmap, const Rectangle& shown, const DrawOptions& options);
    void clipToBands(std::span<const PixelRect> bands, const Matrix& matrix);
    void fillWithBitmap(const BitmapData& bitmap, const BitmapFill& fill, const ColorTransform& colorTransform);

    BitmapData& _target;
    PixelRect _clip;
    PixelRect _touched;
    std::optional<std::uint32_t> _dueClear;
    std::optional<HeldBitmap> _held;
    int _windows = 0;
    _cairo* _context;
};

} // namespace platform
