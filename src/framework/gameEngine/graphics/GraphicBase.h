#pragma once

#include "framework/gameEngine/graphics/IGraphic.h"
#include "framework/gameEngine/objects/TransformObject.h"
#include "platform/drawing/Drawable.h"

namespace framework::inline gameEngine {

/// Adds "visible", "blendMode" and "colorTransform" to the state record. Initialising without a state keeps these
/// three.
class GraphicBase : public TransformObject, public virtual IGraphic {
public:
    std::optional<ColorTransform> colorTransform;
    BlendMode blendMode = BlendMode::NORMAL;

    void initialize(const Value& state = {}) override;
    void restoreState(const Value& state) override;
    Record getState() const override;

    /// Without a matrix, a graphic answers in its own units, its own transform not applied. Throws unless overridden.
    std::optional<Rectangle> getDrawBounds(const std::optional<Matrix>& matrix) override;
    void draw(BitmapData&, const Matrix&, const std::optional<ColorTransform>&) override {}

    std::optional<ColorTransform> getConcatenatedColorTransform(const std::optional<ColorTransform>& owner) const;

protected:
    /// Whether a raster at the owner's scale could be shown by copying its pixels.
    bool isPlain(const Matrix& ownerMatrix, const std::optional<ColorTransform>& ownerColor) const;

    /// How to draw content whose origin lies at the offset.
    DrawOptions drawOptions(const Matrix& ownerMatrix, const std::optional<ColorTransform>& ownerColor, Point offset,
                            bool smoothing) const;

    /// The draw bounds of content that lies in the rectangle, with room for snapping it to whole pixels.
    Rectangle boundsUnder(const std::optional<Matrix>& ownerMatrix, const Rectangle& content) const;

private:
    void readAppearance(const Value& state);
};

} // namespace framework::inline gameEngine
