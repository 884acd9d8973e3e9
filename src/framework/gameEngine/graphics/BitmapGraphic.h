#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/gameEngine/graphics/GraphicBase.h"

namespace framework::inline gameEngine {

/// Shows one bitmap: that of the configured "resourceID", which is shared and must not be changed, or a new one.
class BitmapGraphic : public GraphicBase, public virtual IConfigurable {
public:
    Ref<BitmapData> bitmapData;
    /// Of the bitmap's top-left corner.
    Point bitmapPosition;
    bool pixelSnapping = true;

    void configure(const Value& configuration) override;
    std::optional<Rectangle> getDrawBounds(const std::optional<Matrix>& matrix) override;
    void draw(BitmapData& target, const Matrix& matrix, const std::optional<ColorTransform>& ownerColor) override;
};

} // namespace framework::inline gameEngine
