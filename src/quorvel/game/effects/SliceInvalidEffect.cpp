/*
 * Renders the dashed line once into a bitmap strip and then erases that strip from its far end as
 * time passes, so each draw is one bitmap copy. The remaining length drives it all: it sets where
 * erasing starts, how far the bounds reach and when the effect is complete.
 */
#include "quorvel/game/effects/SliceInvalidEffect.h"

#include "platform/drawing/BitmapData.h"
#include "platform/object/Numbers.h"
#include "quorvel/game/effects/DashedLine.h"

namespace quorvel {

void SliceInvalidEffect::configure(const Value& configuration)
{
    _dashDisappearRate = configuration["dashDisappearRate"].numberOr(0);
    _reverseDashOffset = configuration["reverseDashOffset"].booleanOr(false);
}

void SliceInvalidEffect::initialize(const Value& data)
{
    Effect::initialize(data);
    const auto line = DashedLine::read(data);
    // Without a line the length is 0, so completed() holds at once and keeps the other methods
    // away from the null strip.
    _remainingLength = line ? line->length() : 0;
    if (!line)
        return;

    _lineGraphicData = line->style.drawStrip(ceilToInteger(_remainingLength), _reverseDashOffset);
    setRotation(line->angle());
    // Centres the strip across the line. It reads rotation(), so the angle must be set first. At
    // angle 0 and thickness 4 the strip moves up by 2.
    setPosition(line->startPoint + Matrix::rotation(rotation()).map(Point{0, -line->style.thickness * 0.5}));
}

void SliceInvalidEffect::deinitialize()
{
    _lineGraphicData = nullptr;
    _remainingLength = 0;
    Effect::deinitialize();
}

void SliceInvalidEffect::update(double seconds)
{
    if (completed())
        return;
    _remainingLength -= _dashDisappearRate * seconds;
    // Clears everything right of the remaining length: 100 units at a rate of 50 leave 75 after
    // half a second.
    _lineGraphicData->fillRect(_lineGraphicData->rect().moved({_remainingLength, 0}), 0);
}

std::optional<Rectangle> SliceInvalidEffect::getDrawBounds(const std::optional<Matrix>& matrix)
{
    if (completed())
        return std::nullopt;

    // The wipe ends on a whole pixel, and smoothing spreads that one into the next.
    Rectangle shown = _lineGraphicData->rect();
    shown.setRight(std::ceil(_remainingLength) + 1);
    return getConcatenatedTransform(matrix).map(shown);
}

void SliceInvalidEffect::draw(BitmapData& target, const Matrix& matrix,
                              const std::optional<ColorTransform>& /*parentColor*/)
{
    if (!completed())
        target.draw(*_lineGraphicData, {.matrix = getConcatenatedTransform(matrix), .smoothing = true});
}

} // namespace quorvel
