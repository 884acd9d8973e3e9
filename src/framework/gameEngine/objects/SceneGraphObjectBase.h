#pragma once

#include "framework/gameEngine/objects/ISceneGraphObject.h"
#include "framework/gameEngine/objects/TransformObject.h"

namespace framework::inline gameEngine {

/// The base of game objects and effects. It adds "visible" and "colorTransform" to the state record.
class SceneGraphObjectBase : public TransformObject, public virtual ISceneGraphObject {
public:
    std::string name;
    std::optional<ColorTransform> colorTransform;

    void initialize(const Value& state = {}) override;
    void restoreState(const Value& state) override;
    Record getState() const override;

    /// The object's position, with no size.
    std::optional<Rectangle> getDrawBounds(const std::optional<Matrix>& matrix) override;
    void draw(BitmapData&, const Matrix&, const std::optional<ColorTransform>&) override {}

    std::optional<ColorTransform> getConcatenatedColorTransform(const std::optional<ColorTransform>& parent) const;
};

} // namespace framework::inline gameEngine
