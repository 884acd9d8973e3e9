/*
 * Plays a clip one frame per update, however much time has passed, and paints either the clip
 * itself or rasters made from it in advance. An empty _frames means that the clip is in use;
 * updateGraphicData() fills it and so switches to the rasters. Frame numbers start at 1, as in the
 * clip, hence the - 1 when indexing _frames.
 */
#include "framework/gameEngine/graphics/AnimationGraphic.h"

#include "framework/resources/ResourceManager.h"
#include "platform/display/Clip.h"

namespace framework::inline gameEngine {

void AnimationGraphic::configure(const Value& configuration)
{
    pixelSnapping = configuration["pixelSnapping"].booleanOr(true);
    smoothing = configuration["smoothing"].booleanOr(true);
    _loop = configuration["loop"].booleanOr(false);
    // Null when the graphic is not a Clip; there are then no frames, and nothing is painted.
    _mc = refAs<Clip>(ResourceManager::getGraphic(configuration["resourceID"].asText()));
    // Old rasters have to go before goTo(), which moves the clip only while there are none.
    _frames.clear();
    goTo(1);
    if (configuration["cache"].booleanOr(false))
        updateGraphicData();
}

void AnimationGraphic::initialize(const Value& state)
{
    GraphicBase::initialize(state);
    completed = false;
    goTo(1);
}

void AnimationGraphic::update(double /*seconds*/)
{
    if (completed)
        return;
    // With 3 frames and no loop, two updates lead to frames 2 and 3 and the third sets completed,
    // so the last frame lasts a step as well.
    if (_currentFrame < totalFrames())
        goTo(_currentFrame + 1);
    else if (_loop)
        goTo(1);
    else
        completed = true;
}

void AnimationGraphic::updateGraphicData()
{
    _frames.clear();
    // Leaves the clip on its last frame, which does not show because the rasters are used from
    // here on. Without a clip the count is 0 and the body is skipped.
    for (int frame = 1; frame <= totalFrames(); ++frame) {
        _mc->gotoAndStop(frame);
        _frames.push_back(Raster::of(*_mc));
    }
}

std::optional<Rectangle> AnimationGraphic::getDrawBounds(const std::optional<Matrix>& matrix)
{
    if (_frames.empty())
        return _mc ? std::optional(boundsUnder(matrix, _mc->getBounds())) : std::nullopt;
    const Raster& frame = _frames[_currentFrame - 1];
    return frame.data ? std::optional(boundsUnder(matrix, frame.bounds())) : std::nullopt;
}

void AnimationGraphic::draw(BitmapData& target, const Matrix& matrix, const std::optional<ColorTransform>& ownerColor)
{
    const DrawOptions options = drawOptions(matrix, ownerColor, {}, smoothing);
    if (_frames.empty()) {
        if (_mc)
            target.draw(*_mc, options);
        return;
    }

    const Raster& frame = _frames[_currentFrame - 1];
    if (!frame.data)
        return;
    // Only a pure shift can be copied pixel for pixel; any other transform goes through
    // drawInto().
    if (pixelSnapping && isPlain(matrix, ownerColor) && matrix.isTranslation())
        frame.copyTo(target, {options.matrix.tx, options.matrix.ty}, {}, {.blend = true});
    else
        frame.drawInto(target, options);
}

int AnimationGraphic::totalFrames() const
{
    return _mc ? _mc->totalFrames() : 0;
}

void AnimationGraphic::goTo(int frame)
{
    _currentFrame = frame;
    // Once there are rasters the clip is not shown, and exchanging its children would be wasted.
    if (_mc && _frames.empty())
        _mc->gotoAndStop(frame);
}

} // namespace framework::inline gameEngine
