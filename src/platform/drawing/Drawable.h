#pragma once

#include "platform/geometry/ColorTransform.h"
#include "platform/geometry/Matrix.h"
#include "platform/object/Object.h"

#include <array>

namespace platform {

class Canvas;

enum class BlendMode { NORMAL, ADD, MULTIPLY, SCREEN };

constexpr auto namesOf(BlendMode)
{
    return std::array{"normal", "add", "multiply", "screen"};
}

struct DrawOptions {
    Matrix matrix;
    ColorTransform colorTransform;
    BlendMode blendMode = BlendMode::NORMAL;
    /// Whether bitmaps are interpolated. Vector drawings are always antialiased.
    bool smoothing = false;
};

/// What can be drawn into a BitmapData: another BitmapData or a display object.
class Drawable : public virtual Object {
public:
    virtual void drawOn(Canvas& canvas, const DrawOptions& options) const = 0;
};

/// Hears that a BitmapData or a Graphics has changed, and where, in the drawing's own coordinates.
class DrawingObserver {
public:
    virtual void onDrawingChanged(const std::optional<Rectangle>& areaOrAll) = 0;

protected:
    ~DrawingObserver() = default;
};

} // namespace platform
