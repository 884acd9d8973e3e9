#pragma once

#include "framework/gameEngine/graphics/CachingGraphic.h"
#include "platform/display/DisplayObject.h"

namespace framework::inline gameEngine {

/// Shows a display object made from the configured "resourceID", with its origin at "offset".
class SpriteGraphic : public CachingGraphic {
public:
    Ref<DisplayObject> sprite;
    bool pixelSnapping = true;

    void configure(const Value& configuration) override;
    std::optional<Rectangle> getDrawBounds(const std::optional<Matrix>& matrix) override;
    void draw(BitmapData& target, const Matrix& matrix, const std::optional<ColorTransform>& ownerColor) override;

private:
    const DisplayObject* content() const override { return sprite.get(); }

    Point _offset;
};

} // namespace framework::inline gameEngine
