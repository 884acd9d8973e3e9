#pragma once

#include "framework/Prelude.h"
#include "platform/geometry/ColorTransform.h"
#include "platform/geometry/Point.h"

#include <span>

namespace platform {
class BitmapData;
class DisplayObject;
class Graphics;
} // namespace platform

namespace framework::inline util {

/// A graphic as pixels.
struct GraphicData {
    /// Null for a graphic of no size.
    Ref<BitmapData> bitmapData;
    /// Where the bitmap's top-left corner lies, seen from the graphic's origin.
    Point offset;
};

class GraphicsUtility {
public:
    /// Rasterises the object in its own coordinates, multiplied by the scale. A Bitmap is copied, and never scaled.
    static GraphicData getBitmapData(const DisplayObject& object, double scaleX = 1, double scaleY = 1);

    static bool isNeutralColorTransform(const ColorTransform& transform) { return transform.isNeutral(); }
    static std::optional<ColorTransform> cloneColorTransform(const std::optional<ColorTransform>& transform)
    {
        return transform;
    }

    /// A new bitmap with the source in its top-left corner, cut but not scaled.
    static Ref<BitmapData> resizeBitmapData(const BitmapData& source, int width, int height);

    /// Writes the source's colours, or the target's own, with the mean of red, green and blue as their alpha.
    static void setAlphaFromColorIntensity(BitmapData& target, const BitmapData* source = nullptr);

    /// Draws the closed outline in the caller's line style and fill.
    static void drawPolygon(std::span<const Point> points, Graphics& graphics, Point offset = {});
};

} // namespace framework::inline util
