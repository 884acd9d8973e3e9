/*
 * Places an animation in the scene: the effect combines its own transform and colour with those
 * passed in, and the animation does the measuring and painting with the result.
 */
#include "framework/gameEngine/effects/AnimationEffect.h"

namespace framework::inline gameEngine {

void AnimationEffect::initialize(const Value& state)
{
    Effect::initialize(state);
    _animation->initialize();
}

void AnimationEffect::deinitialize()
{
    _animation->deinitialize();
    Effect::deinitialize();
}

std::optional<Rectangle> AnimationEffect::getDrawBounds(const std::optional<Matrix>& matrix)
{
    // Uses the same combined transform as draw(), so that both refer to the same place.
    return _animation->getDrawBounds(getConcatenatedTransform(matrix));
}

void AnimationEffect::draw(BitmapData& target, const Matrix& matrix, const std::optional<ColorTransform>& parentColor)
{
    _animation->draw(target, getConcatenatedTransform(matrix), getConcatenatedColorTransform(parentColor));
}

} // namespace framework::inline gameEngine
