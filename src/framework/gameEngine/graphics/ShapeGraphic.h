#pragma once

#include "framework/gameEngine/graphics/CachingGraphic.h"
#include "platform/display/Shape.h"

namespace framework::inline gameEngine {

/// A vector drawing for the owner's behaviours to draw on. With "isStatic" it reports its bounds only after a change,
/// and paints nothing outside the dirty rectangle.
class ShapeGraphic : public CachingGraphic {
public:
    /// Call invalidate() after changing a drawing that has been shown.
    Graphics& graphics() { return _shape->graphics(); }
    void invalidate();

    void configure(const Value& configuration) override;
    void initialize(const Value& state = {}) override;
    void deinitialize() override;
    void updateGraphicData(double scaleX, double scaleY) override;
    void onOwnerRecolored() override { _invalidated = true; }

    std::optional<Rectangle> getDrawBounds(const std::optional<Matrix>& matrix) override;
    void draw(BitmapData& target, const Matrix& matrix, const std::optional<ColorTransform>& ownerColor) override;

private:
    /// All that decides a static shape's pixels, besides its drawing and its owner's colour transform.
    struct Look {
        std::optional<Matrix> ownerMatrix;
        Matrix transform;
        std::optional<ColorTransform> colorTransform;
        BlendMode blendMode = BlendMode::NORMAL;

        bool operator==(const Look&) const = default;
    };

    const DisplayObject* content() const override { return _shape.get(); }
    void drawClipped(BitmapData& target, const DrawOptions& options, const Rectangle& clip);

    Ref<Shape> _shape = make<Shape>();
    bool _static = false;
    bool _invalidated = true;
    Look _reportedLook;
    Rectangle _reportedBounds;
    RasterCache _transformedPixels;
};

} // namespace framework::inline gameEngine
