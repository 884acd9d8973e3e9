/*
 * Captures a shape's colour and picture in one bitmap and fills outlines with it. Activation loads
 * the picture, finds the target graphic, takes over the outline of another shape behavior if there
 * is one, and then builds the bitmap. After that, new points are drawn with the same bitmap, and
 * only a change of scale builds another. The bitmap's offset is kept with it, so a smaller outline
 * does not shift the texture. The const draw serves the shape itself as well as pieces on other
 * surfaces.
 */
#include "quorvel/game/objectBehaviors/ShapeGraphicBehavior.h"

#include "framework/gameEngine/events/GraphicsEvent.h"
#include "framework/gameEngine/graphics/ShapeGraphic.h"
#include "framework/math/Polygon.h"
#include "framework/resources/ResourceManager.h"
#include "framework/ui/DrawingUtility.h"
#include "framework/util/SerializationUtility.h"
#include "platform/display/Sprite.h"
#include "platform/drawing/BitmapData.h"
#include "quorvel/game/objectBehaviors/IDrawShapeBehavior.h"

#include <algorithm>

namespace quorvel {

namespace {

/// Pixels of the texture to a unit: most screens show the game magnified.
constexpr int TEXTURE_DENSITY = 2;

} // namespace

void ShapeGraphicBehavior::configure(const Value& configuration)
{
    _targetGraphicID = configuration["targetGraphicID"].textOr("");
    _points = SerializationUtility::deserializePoints(configuration["points"]);
}

void ShapeGraphicBehavior::activate(const Value& state)
{
    BehaviorBase::activate(state);
    _color = state["color"].bitsOr(0);
    // Made even when there is no picture, because the texture is measured and drawn from this
    // container either way.
    _graphic = make<Sprite>();
    if (state["graphic"].isText())
        addArtwork(state);

    GameObject& object = gameObject();
    _targetGraphic = dynamic_cast<ShapeGraphic*>(object.getGraphicByID(_targetGraphicID));
    if (!_targetGraphic)
        throw Error("Graphic not found: " + _targetGraphicID);
    _drawShapeBehaviors = object.getAllBehaviorsByType<IDrawShapeBehavior>(false);
    object.addEventListener(ShapeEvent::POINTS_CHANGED, this, &ShapeGraphicBehavior::onPointsChanged);
    object.addEventListener(GraphicsEvent::INVALIDATED, this, &ShapeGraphicBehavior::onGraphicsInvalidated);

    // The outline has to be in place before the texture is built, since its bounds help to decide
    // the texture's size.
    adoptOutline();
    updateGraphicData();
}

void ShapeGraphicBehavior::deactivate()
{
    _graphic = nullptr;
    _artwork = nullptr;
    _graphicData = nullptr;
    _drawShapeBehaviors.clear();
    gameObject().removeEventListener(ShapeEvent::POINTS_CHANGED, this, &ShapeGraphicBehavior::onPointsChanged);
    gameObject().removeEventListener(GraphicsEvent::INVALIDATED, this, &ShapeGraphicBehavior::onGraphicsInvalidated);
    _targetGraphic = nullptr;
    BehaviorBase::deactivate();
}

Record ShapeGraphicBehavior::getState() const
{
    Record state = BehaviorBase::getState();
    state.set("points", SerializationUtility::serializePoints(_points));
    state.set("graphicOffset", SerializationUtility::serializePoint(_graphicOffset));
    return state;
}

void ShapeGraphicBehavior::setPoints(std::vector<Point> points)
{
    _points = std::move(points);
    draw();
}

void ShapeGraphicBehavior::scale(double factor)
{
    // Without a picture the texture is a single colour, so there is nothing to capture anew.
    if (!_artwork)
        return;
    _artwork->setUniformScale(factor);
    updateGraphicData();
}

void ShapeGraphicBehavior::draw()
{
    // Points may be set while the behavior is inactive. They are kept, and nothing is drawn.
    if (!_targetGraphic)
        return;
    draw(_targetGraphic->graphics(), _points);
    _targetGraphic->invalidate();
}

void ShapeGraphicBehavior::draw(Graphics& graphics, std::span<const Point> points, Point offset,
                                const Value& shapeData) const
{
    graphics.clear();
    // The surface has been cleared by now, so an outline with fewer than three points leaves it
    // empty.
    if (points.size() < 3 || !_graphicData)
        return;

    constexpr double PIXEL = 1.0 / TEXTURE_DENSITY;
    // If the texture's corner lies at (-3, 5) in the shape and the piece is drawn with an offset
    // of (10, 10), the texture begins at (7, 15).
    const Point fillOffset = offset + _graphicOffset;
    graphics.beginBitmapFill({.bitmap = _graphicData,
                              .matrix = Matrix::scaling(PIXEL, PIXEL).then(Matrix::translation(fillOffset)),
                              .smoothing = true});
    DrawingUtility::drawPolygon(graphics, points);
    graphics.endFill();

    for (const IDrawShapeBehavior* behavior : _drawShapeBehaviors)
        behavior->drawShape(graphics, points, *_graphicData, fillOffset, shapeData);
}

void ShapeGraphicBehavior::addArtwork(const Value& state)
{
    _artwork = ResourceManager::getGraphic(state["graphic"].asText());
    if (!_artwork)
        throw Error("Graphic not found: " + state["graphic"].asText());
    _artwork->setAlpha(state["graphicAlpha"].numberOr(1));
    _artwork->setUniformScale(state["graphicScale"].numberOr(1));
    _graphic->addChild(_artwork);
}

void ShapeGraphicBehavior::adoptOutline()
{
    for (const IShapeBehavior* shape : gameObject().getAllBehaviorsByType<IShapeBehavior>(false)) {
        // The search finds this behavior too, as it is a shape behavior itself. The first other
        // one wins; if there is none, the configured points stay.
        if (shape != this) {
            _points = shape->points();
            return;
        }
    }
}

/// The colour fills the whole texture and not just the outline. Else the background would show along the edges, and
/// through a plain shape that has been scaled.
void ShapeGraphicBehavior::updateGraphicData()
{
    const PixelRect area = PixelRect::around(*unite(Polygon::bounds(_points), _graphic->getBounds()));
    _graphicOffset = area.toRectangle().topLeft();
    // An area 30 units wide gets 60 pixels. The lower limit of 1 keeps an empty area from asking
    // for a bitmap without pixels.
    _graphicData = make<BitmapData>(std::max(1, area.width() * TEXTURE_DENSITY),
                                    std::max(1, area.height() * TEXTURE_DENSITY), Transparency::OPAQUE, _color);

    // The inverse of the fill's matrix for the shape itself: with a corner at (-3, 5), that point
    // goes to pixel (0, 0) and the point (-2, 5) to pixel (2, 0).
    const Matrix toTexture =
        Matrix::translation(-_graphicOffset).then(Matrix::scaling(TEXTURE_DENSITY, TEXTURE_DENSITY));
    _graphicData->draw(*_graphic, {.matrix = toTexture, .smoothing = true});
    draw();
}

void ShapeGraphicBehavior::onPointsChanged(const ShapeEvent& event)
{
    setPoints({event.points.begin(), event.points.end()});
}

} // namespace quorvel
