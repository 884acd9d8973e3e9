/*
 * Takes a picture of the target, cuts it in two along a random slanting line and moves the halves
 * apart as progress runs towards 1. The first update plays the sound, and the first one that finds
 * the target on a stage builds the halves in the target's parent and removes the target. Later
 * updates only move and fade the halves, until the end of the progress or abandon takes them away.
 * Each half is made of a plain copied core and a narrow wedge that holds the slanting edge.
 */
#include "quorvel/ui/SliceTransition.h"

#include "framework/math/Polygon.h"
#include "framework/media/SoundManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/ui/DisplayUtility.h"
#include "framework/ui/DrawingUtility.h"
#include "framework/ui/layout/Axis.h"
#include "platform/Application.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/drawing/BitmapData.h"
#include "platform/object/Numbers.h"

#include <algorithm>
#include <utility>

namespace quorvel {

namespace {

/// What is left of the area beside a strip that runs across it, at one of its ends.
PixelRect outside(const PixelRect& area, const PixelRect& strip)
{
    // With an area from 0 to 100, a strip from 40 to 100 leaves 0 to 40, and a strip from 0 to 60
    // leaves 60 to 100. A strip that covers the whole area falls through to the last case and
    // leaves an empty rest.
    PixelRect rest = area;
    if (strip.left > area.left)
        rest.right = strip.left;
    else if (strip.right < area.right)
        rest.left = strip.right;
    else if (strip.top > area.top)
        rest.bottom = strip.top;
    else
        rest.top = strip.bottom;
    return rest;
}

} // namespace

void SliceTransition::configure(const Value& configuration)
{
    GraphicTransition::configure(configuration);
    const Value& distance = configuration["maxSliceDistance"];
    // Anything but a number leaves this unset, which makes updatePosition return at once.
    _maxSliceDistance = distance.isNumber() ? std::optional(distance.asNumber()) : std::nullopt;
    _fade = configuration["fade"].booleanOr(true);
    _sound = ResourceManager::getSound(configuration["sound"].textOr(""));
    _color = configuration["color"].bitsOr(0);
}

void SliceTransition::abandon()
{
    // The list is emptied before the halves are removed, so a repeated call finds nothing to do.
    for (const Half& half : std::exchange(_shapes, {}))
        half.shape->removeFromParent();
}

void SliceTransition::updatePosition(double progress)
{
    if (!_maxSliceDistance)
        return;
    // Swapped for null while playing, so later updates stay silent.
    if (_sound)
        SoundManager::playSoundEffect(*std::exchange(_sound, nullptr));
    // Comes before the halves are built, so a transition that jumps straight to its end cuts
    // nothing.
    if (progress >= 1)
        return abandon();

    // Waits for the stage, because createShapes measures it and adds the halves to the target's
    // parent.
    if (_shapes.empty() && target && target->stage()) {
        createShapes(*target.get());
        // Only after createShapes, which still needs the target's parent and stage.
        target->removeFromParent();
    }
    for (const auto& [shape, startingPosition, velocity] : _shapes) {
        // Whole pixels: a bitmap between two is many times dearer to paint.
        const Point moved = velocity * progress;
        shape->setPosition(startingPosition + Point{std::round(moved.x), std::round(moved.y)});
        shape->setAlpha(_fade ? 1 - progress : 1);
    }
}

void SliceTransition::createShapes(const DisplayObject& object)
{
    Container& parent = *object.parent();
    // Covers the whole stage, not just the target, in the coordinates of the parent that will hold
    // the halves.
    const Rectangle area = DisplayUtility::getObjectBounds(*object.stage(), parent);
    const Ref<BitmapData> picture = takePicture(object, area);

    // The halves move along the axis, and the cut runs across it.
    const Axis axis(Application::current().random() > 0.5 ? LayoutDirection::HORIZONTAL : LayoutDirection::VERTICAL);
    const double length = axis.length(picture->rect());
    const double breadth = axis.breadth(picture->rect());
    const double cutStart = randomMidPoint(length);
    const double cutEnd = randomMidPoint(length);
    const double speed = std::max({cutStart, length - cutStart, cutEnd, length - cutEnd}) / duration;

    const auto addHalf = [&](double outerEdge, double velocity) {
        // Both halves use the same two cut corners, in second and third place, where
        // createSliceShape expects them. Only the outer edge differs: 0 for one half and the full
        // length for the other.
        const std::array polygon{axis.point(outerEdge, 0), axis.point(cutStart, 0), axis.point(cutEnd, breadth),
                                 axis.point(outerEdge, breadth)};
        const Ref<DisplayObject> shape = createSliceShape(polygon, *picture, area.topLeft());
        _shapes.push_back({shape, shape->position(), axis.point(velocity, 0)});
        parent.addChild(shape);
    };
    addHalf(0, -speed);
    addHalf(length, speed);
}

Ref<BitmapData> SliceTransition::takePicture(const DisplayObject& object, const Rectangle& area) const
{
    // Sizes are rounded up so that a fractional edge is still covered. The opaque colour shows
    // wherever the target leaves the picture unpainted.
    auto picture =
        make<BitmapData>(ceilToInteger(area.width), ceilToInteger(area.height), Transparency::OPAQUE, _color);
    // Shifts the area's top left corner to the picture's origin and passes on the target's own
    // colour transform and blend mode.
    picture->draw(object, {.matrix = object.transform().then(Matrix::translation(-area.topLeft())),
                           .colorTransform = object.colorTransform(),
                           .blendMode = object.blendMode(),
                           .smoothing = true});
    return picture;
}

Ref<DisplayObject> SliceTransition::createSliceShape(std::span<const Point> polygon, const BitmapData& picture,
                                                     Point offset)
{
    // On the picture's own pixels, so that the halves fit together exactly.
    const PixelRect pixels = PixelRect::around(*Polygon::bounds(polygon));
    // The cut runs from the second corner to the third, across the whole half: only the pixels that it crosses are
    // partly clear, and the rest is painted as a plain copy.
    const PixelRect wedge = PixelRect::around(*Polygon::bounds(polygon.subspan(1, 2))).intersected(pixels);
    // For a horizontal half from 0 whose cut runs from 380 to 430, pixels spans 0 to 430, the
    // wedge 380 to 430 and the core 0 to 380.
    const PixelRect core = outside(pixels, wedge);

    // Like a bitmap, the half lets the pointer through to the new scene beneath it.
    const auto half = make<Sprite>();
    half->setPointerEnabled(false);
    // The polygon is in the picture's coordinates; the offset takes it to the parent's.
    half->setPosition(pixels.toRectangle().topLeft() + offset);
    const Point corner = pixels.toRectangle().topLeft();
    if (!core.empty()) {
        const auto pixelsOfCore = make<BitmapData>(core.width(), core.height(), Transparency::OPAQUE);
        pixelsOfCore->copyPixels(picture, core.toRectangle(), {});
        half->place("core", make<Bitmap>(pixelsOfCore, PixelSnapping::ALWAYS), core.toRectangle().topLeft() - corner);
    }
    if (!wedge.empty()) {
        const auto outline = make<Shape>();
        // The outline is never displayed. It serves to paint the picture through the polygon, and
        // as both use the same coordinates the fill needs no matrix.
        outline->graphics().beginBitmapFill({.bitmap = refTo(picture)});
        DrawingUtility::drawPolygon(outline->graphics(), polygon);
        outline->graphics().endFill();
        // Not opaque, unlike the core, because the pixels beyond the cut must stay clear.
        const auto pixelsOfWedge = make<BitmapData>(wedge.width(), wedge.height());
        pixelsOfWedge->draw(*outline, {.matrix = Matrix::translation(-wedge.toRectangle().topLeft())});
        half->place("wedge", make<Bitmap>(pixelsOfWedge, PixelSnapping::ALWAYS),
                    wedge.toRectangle().topLeft() - corner);
    }
    return half;
}

double SliceTransition::randomMidPoint(double length) const
{
    const double random = Application::current().random();
    // The factor runs from 1 down to -1 as random goes from 0 to 1. With a length of 800, a
    // distance of 100 and random 0.5 it is 0.5, and the cut ends at 450. Squaring favours the far
    // side of the middle. The distance must be set, which updatePosition checks first.
    return length * 0.5 + *_maxSliceDistance * (1 - 2 * random * random);
}

} // namespace quorvel
