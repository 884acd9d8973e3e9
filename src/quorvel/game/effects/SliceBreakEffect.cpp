/*
 * Turns a line into loose dashes: initialize makes one for each period of the line, update moves
 * them and drops those that have fallen below the camera's view, and draw paints one shared bitmap
 * at each dash's own transform. The effect is complete once the list is empty, which is at once
 * for data without both end points. The speed limits from configure count only for dashes made
 * after it.
 */
#include "quorvel/game/effects/SliceBreakEffect.h"

#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "framework/util/SerializationUtility.h"
#include "platform/Application.h"
#include "platform/drawing/BitmapData.h"

namespace quorvel {

namespace {

double randomWithin(double limit)
{
    // With a limit of 10, a random 0.25 gives 5 and 0.75 gives -5.
    return (1 - 2 * Application::current().random()) * limit;
}

} // namespace

void SliceBreakEffect::configure(const Value& configuration)
{
    _gravity = SerializationUtility::deserializePoint(configuration["gravity"]).value_or(Point{});
    _maxDashSpeedX = configuration["maxDashSpeedX"].numberOr(0);
    _maxDashSpeedY = configuration["maxDashSpeedY"].numberOr(0);
    _maxDashRotationalSpeed = configuration["maxDashRotationalSpeed"].numberOr(0);
}

void SliceBreakEffect::initialize(const Value& data)
{
    Effect::initialize(data);
    _lineDashes.clear();
    if (const auto line = DashedLine::read(data))
        createDashes(*line);
}

void SliceBreakEffect::deinitialize()
{
    _lineDashes.clear();
    Effect::deinitialize();
}

void SliceBreakEffect::createDashes(const DashedLine& line)
{
    const DashStyle& style = line.style;
    _dashData = make<BitmapData>(style.dashLength, style.thickness, Transparency::OPAQUE, style.color);
    for (int distance = 0; distance < line.length(); distance += style.period()) {
        // The position is the dash's middle: with dashes of 4 and spaces of 2, the second starts
        // at 6 and is centred at 8.
        _lineDashes.push_back(
            {.position =
                 line.startPoint + (line.endPoint - line.startPoint).withLength(distance + style.dashLength * 0.5),
             .velocity = {randomWithin(_maxDashSpeedX), randomWithin(_maxDashSpeedY)},
             .rotationalVelocity = randomWithin(_maxDashRotationalSpeed),
             .rotation = line.angle()});
    }
}

void SliceBreakEffect::update(double seconds)
{
    for (Dash& dash : _lineDashes) {
        // The velocity changes first, so a step's gravity already counts in that step's movement.
        dash.velocity += _gravity * seconds;
        dash.position += dash.velocity * seconds;
        dash.rotation += dash.rotationalVelocity * seconds;
    }
    // Only the lower edge ends a dash, so completion relies on gravity that pulls towards greater
    // y.
    std::erase_if(_lineDashes, [this](const Dash& dash) {
        return dash.position.y > sceneGraph->camera->viewPort.bottom() + _dashData->height();
    });
}

std::optional<Rectangle> SliceBreakEffect::getDrawBounds(const std::optional<Matrix>& matrix)
{
    std::optional<Rectangle> bounds;
    // Without dashes the bounds stay empty and _dashData, which is set only when dashes are made,
    // is not touched.
    for (const Dash& dash : _lineDashes)
        bounds = unite(bounds, dashTransform(dash, matrix.value_or(Matrix{})).map(_dashData->rect()));
    return bounds;
}

void SliceBreakEffect::draw(BitmapData& target, const Matrix& matrix,
                            const std::optional<ColorTransform>& /*parentColor*/)
{
    for (const Dash& dash : _lineDashes)
        target.draw(*_dashData, {.matrix = dashTransform(dash, matrix), .smoothing = true});
}

Matrix SliceBreakEffect::dashTransform(const Dash& dash, const Matrix& view) const
{
    // The bitmap's centre goes to the origin first, so that the dash turns about its middle; the
    // view comes last because positions are in the level's coordinates.
    return Matrix::translation(-_dashData->rect().center())
        .then(Matrix::rotation(dash.rotation))
        .then(Matrix::translation(dash.position))
        .then(view);
}

} // namespace quorvel
