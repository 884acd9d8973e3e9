/*
 * Wraps an animation graphic as an effect by passing configuration, updates and completion
 * straight through. The effect therefore ends when its animation does, and one that loops does not
 * complete by playing.
 */
#pragma once

#include "framework/gameEngine/effects/Effect.h"
#include "framework/gameEngine/graphics/AnimationGraphic.h"

namespace framework::inline gameEngine {

/// Plays an animation. Its configuration is that of an AnimationGraphic.
class AnimationEffect : public Effect, public virtual IConfigurable, public virtual IUpdateable {
public:
    void configure(const Value& configuration) override { _animation->configure(configuration); }
    void initialize(const Value& state = {}) override;
    void deinitialize() override;
    void update(double seconds) override { _animation->update(seconds); }
    bool completed() const override { return _animation->completed; }

    std::optional<Rectangle> getDrawBounds(const std::optional<Matrix>& matrix) override;
    void draw(BitmapData& target, const Matrix& matrix, const std::optional<ColorTransform>& parentColor) override;

private:
    // Exists from construction on, so configure() can be called before initialize(), which then
    // rewinds the animation.
    Ref<AnimationGraphic> _animation = make<AnimationGraphic>();
};

} // namespace framework::inline gameEngine
