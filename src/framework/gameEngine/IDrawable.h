#pragma once

#include "framework/Prelude.h"
#include "platform/geometry/ColorTransform.h"
#include "platform/geometry/Matrix.h"
#include "platform/object/Object.h"

namespace platform {
class BitmapData;
}

namespace framework::inline gameEngine {

class IDrawable : public virtual Object {
public:
    /// In the coordinates that the matrix maps into. Whatever draw() paints outside of them is never erased.
    virtual std::optional<Rectangle> getDrawBounds(const std::optional<Matrix>& matrix) = 0;

    virtual void draw(BitmapData& target, const Matrix& matrix,
                      const std::optional<ColorTransform>& colorTransform) = 0;
};

} // namespace framework::inline gameEngine
