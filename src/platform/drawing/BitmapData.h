#pragma once

#include "platform/drawing/Drawable.h"
#include "platform/geometry/PixelRect.h"

#include <cstdint>
#include <span>
#include <vector>

struct _cairo_surface;

namespace platform {

class BitmapData;
class BitmapFilter;

enum class Transparency { OPAQUE, TRANSPARENT };

struct CopyOptions {
    /// Blend by the source's alpha instead of replacing. A copy onto an opaque surface always blends.
    bool blend = false;
    /// The copied pixels are also multiplied by this bitmap's alpha; its corner lies on the copy's.
    const BitmapData* alphaMask = nullptr;
};

/// A surface of pixels. Colours are 32-bit ARGB; an opaque surface stores no alpha and ignores any that it is given.
/// Rectangles and positions are rounded to the nearest pixel and clipped to the surface.
class BitmapData : public Drawable {
public:
    using Constructor = void(int width, int height);

    /// A side may be 0. Throws for a negative or absurdly large size.
    BitmapData(int width, int height, Transparency transparency = Transparency::TRANSPARENT, std::uint32_t fill = 0);

    /// An opaque surface on pixels that the caller owns, row after row with no gap, and keeps until the bitmap is gone.
    BitmapData(std::span<std::uint32_t> pixels, int width, int height);

    /// Throws unless the bytes are a PNG file.
    explicit BitmapData(std::span<const unsigned char> png);
    ~BitmapData() override;

    static Ref<BitmapData> fromPng(std::span<const unsigned char> png) { return make<BitmapData>(png); }
    void writePng(const std::string& path) const;
    Ref<BitmapData> clone() const;

    int width() const { return _width; }
    int height() const { return _height; }
    bool transparent() const { return _transparency == Transparency::TRANSPARENT; }
    Transparency transparency() const { return _transparency; }
    PixelRect area() const { return {0, 0, _width, _height}; }
    Rectangle rect() const { return area().toRectangle(); }

    /// All pixels outside this area are fully transparent.
    const PixelRect& inkedArea() const { return _inkedArea; }

    /// The convex outline of the ink, as findInkHull() finds it. It is kept until the pixels change.
    std::span<const Point> inkHull() const;

    /// 0 outside the surface.
    std::uint32_t getPixel(int x, int y) const;

    /// Row after row, premultiplied. The top byte of an opaque surface's pixels means nothing.
    std::span<const std::uint32_t> pixels() const;

    void fillRect(const Rectangle& rectangle, std::uint32_t argb);
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point destination, CopyOptions options = {});

    /// A display object is drawn in its own coordinates: its own transform, colour transform, blend mode and
    /// visibility are not applied, its children's are.
    void draw(const Drawable& source, const DrawOptions& options = {});

    void applyFilter(const BitmapFilter& filter);

    void drawOn(Canvas& canvas, const DrawOptions& options) const override;

    /// An observer removes itself before it goes away.
    void addObserver(DrawingObserver& observer) { _observers.push_back(&observer); }
    void removeObserver(DrawingObserver& observer) { std::erase(_observers, &observer); }

private:
    friend class Canvas;

    explicit BitmapData(_cairo_surface* surface);
    void noteChange(const PixelRect& changed);

    _cairo_surface* _surface;
    int _width;
    int _height;
    Transparency _transparency;
    PixelRect _inkedArea = area();
    mutable std::vector<Point> _inkHull;
    mutable bool _inkHullKnown = false;
    std::vector<DrawingObserver*> _observers;
};

} // namespace platform
