#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/gameEngine/IUpdateable.h"
#include "framework/gameEngine/graphics/GraphicBase.h"
#include "framework/gameEngine/graphics/Raster.h"

namespace platform {
class Clip;
}

namespace framework::inline gameEngine {

/// Plays the clip of the configured "resourceID", one frame per update whatever the time step.
class AnimationGraphic : public GraphicBase, public virtual IUpdateable, public virtual IConfigurable {
public:
    bool smoothing = true;
    bool pixelSnapping = true;
    /// Set by the update after the last frame, unless the animation loops.
    bool completed = false;

    void configure(const Value& configuration) override;
    void initialize(const Value& state = {}) override;
    void update(double seconds) override;

    /// Rasterises every frame.
    void updateGraphicData();

    std::optional<Rectangle> getDrawBounds(const std::optional<Matrix>& matrix) override;
    void draw(BitmapData& target, const Matrix& matrix, const std::optional<ColorTransform>& ownerColor) override;

private:
    int totalFrames() const;
    void goTo(int frame);

    Ref<Clip> _mc;
    bool _loop = false;
    int _currentFrame = 1;
    std::vector<Raster> _frames;
};

} // namespace framework::inline gameEngine
