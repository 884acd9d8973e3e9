#include "quorvel/game/objectBehaviors/SliceShapeBehavior.h"

#include "framework/gameEngine/events/SceneGraphObjectEvent.h"
#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "framework/gameEngine/physics/IPhysicsBehavior.h"
#include "framework/gameEngine/physics/IPhysicsLevelBehavior.h"
#include "framework/gameEngine/physics/simple/PolygonShape.h"
#include "framework/math/Geometry.h"
#include "quorvel/data/GameInputActions.h"
#include "quorvel/game/CurrentLevel.h"
#include "quorvel/game/OutlineGeometry.h"
#include "quorvel/game/events/SliceEvents.h"
#include "quorvel/game/objectBehaviors/ISliceableShapeBehavior.h"

#include <algorithm>

namespace quorvel {

namespace {

/// Shorter movements add up until they are this long.
constexpr double MIN_STEP = 1;

constexpr std::size_t USUAL_MOST_CROSSINGS = 16;

/// A reflex corner that the movement touches is met twice, so there may be several.
bool dropMatches(std::vector<Point>& crossings, Point point)
{
    return std::erase_if(crossings,
                         [point](Point crossing) { return SliceShapeBehavior::pointsMatch(crossing, point); }) > 0;
}

} // namespace

Point SliceShapeBehavior::getExtendedPoint(Point a, Point b, double length)
{
    return b + (b - a).withLength(length);
}

bool SliceShapeBehavior::pointsMatch(Point a, Point b)
{
    return OutlineGeometry::touch(a, b);
}

void SliceShapeBehavior::configure(const Value& configuration)
{
    _shapeObjectID = configuration["shapeObjectID"].textOr("");
    _slicePadding = configuration["slicePadding"].integerOr(0);
    _crossings.reserve(USUAL_MOST_CROSSINGS);
    _lineCrossings.reserve(USUAL_MOST_CROSSINGS);
}

void SliceShapeBehavior::activate(const Value& state)
{
    BehaviorBase::activate(state);
    _levelState = &currentLevelState();
    _levelState->addEventListener(InputEvent::ACTION, this, &SliceShapeBehavior::onInputAction);
    _levelState->addEventListener(InputEvent::ACTION_ENDED, this, &SliceShapeBehavior::onInputActionEnded);
    _levelState->sceneGraph->addEventListener(SceneGraphObjectEvent::OBJECT_ADDED, this,
                                              &SliceShapeBehavior::findShape);
    findShape();

    const IPhysicsBody& body = gameObject().getBehaviorByType<IPhysicsBehavior>(false)->body();
    _sliceShape = body.getShapeByType<PolygonShape>();
    _physicsLevelBehavior = _levelState->getBehaviorByType<IPhysicsLevelBehavior>(false);
    _physicsLevelBehavior->addContactListener(body, {this, &SliceShapeBehavior::onContact});
}

void SliceShapeBehavior::deactivate()
{
    _physicsLevelBehavior->removeContactListener(*_sliceShape->body, {this, &SliceShapeBehavior::onContact});
    _levelState->sceneGraph->removeEventListener(SceneGraphObjectEvent::OBJECT_ADDED, this,
                                                 &SliceShapeBehavior::findShape);
    _levelState->removeEventListener(InputEvent::ACTION, this, &SliceShapeBehavior::onInputAction);
    _levelState->removeEventListener(InputEvent::ACTION_ENDED, this, &SliceShapeBehavior::onInputActionEnded);

    // The object serves again in the next level, where a line left over would be broken.
    dropSlice();
    _currentPosition.reset();
    _shapeBehavior = nullptr;
    BehaviorBase::deactivate();
}

void SliceShapeBehavior::findShape()
{
    GameSceneGraph& scene = *_levelState->sceneGraph;
    if (const GameObject* shapeObject = scene.getObject(_shapeObjectID)) {
        _shapeBehavior = shapeObject->getBehaviorByType<ISliceableShapeBehavior>(false);
        scene.removeEventListener(SceneGraphObjectEvent::OBJECT_ADDED, this, &SliceShapeBehavior::findShape);
    }
}

void SliceShapeBehavior::onInputAction(const InputEvent& event)
{
    if (!event.position)
        return;
    if (event.action == GameInputActions::START_SLICE)
        startSlice(*event.position);
    else if (event.action == GameInputActions::MOVE_SLICE)
        moveSlice(*event.position);
}

void SliceShapeBehavior::onInputActionEnded(const InputEvent& event)
{
    if (event.action != GameInputActions::START_SLICE)
        return;
    if (event.position)
        moveSlice(*event.position);
    endSlice();
}

void SliceShapeBehavior::onContact(const Contact& contact)
{
    if (contact.shape.shape != _sliceShape || _sliceShape->points().size() < 2)
        return;
    const std::array line{_sliceShape->points().front(), _sliceShape->points().back()};
    dropSlice();
    announceFailure(line, SliceFailure::Broken(*contact.otherShape.shape));
}

void SliceShapeBehavior::startSlice(Point position)
{
    _currentPosition = Geometry::untransformPoint(position, gameObject().transform());
    _sliceShape->setPoints({});
}

void SliceShapeBehavior::moveSlice(Point position)
{
    if (!_currentPosition)
        return;
    const Point finger = Geometry::untransformPoint(position, gameObject().transform());
    if (Geometry::distance(*_currentPosition, finger) < MIN_STEP)
        return;

    findCrossings(*_currentPosition, finger);
    _currentPosition = finger;
    dropSlice();
    if (!cutPairs() || _crossings.empty())
        return;
    // A finger that rests on the outline starts the slice when it moves on.
    if (isWithin(finger))
        drawSlice(_crossings.back(), finger);
}

void SliceShapeBehavior::endSlice()
{
    if (_lastIntersection && _currentPosition) {
        const std::array line{*_lastIntersection, *_currentPosition};
        gameObject().dispatchEvent(SliceEvent(SliceEvent::SLICE_CANCELED, line));
    }
    _currentPosition.reset();
    dropSlice();
}

/// Leaves them in the order in which they enter and leave the shape.
void SliceShapeBehavior::findCrossings(Point from, Point to)
{
    findCrossingsInOrder(from, to, _crossings);
    if (_lastIntersection)
        prependLineCrossings(*_lastIntersection, to);
    else if (_crossings.empty())
        lookBehindFinger(from, to);
    else if (!settleStartOnOutline(from, to) && isWithin(from))
        // With no slice to go on with, the way out of the shape starts nothing; a slice starts where it comes back.
        _crossings.erase(_crossings.begin());
}

void SliceShapeBehavior::findCrossingsInOrder(Point from, Point to, std::vector<Point>& crossings)
{
    _shapeBehavior->getSliceIntersections(from, to, crossings);
    std::ranges::sort(crossings, {}, [from](Point crossing) { return Geometry::distanceSquared(from, crossing); });
}

/// A finger that came down just inside an edge meant to start at that edge, and not at the far side of a notch behind
/// it.
void SliceShapeBehavior::lookBehindFinger(Point from, Point to)
{
    if (!_shapeBehavior->pointIsInside(from) || !_shapeBehavior->pointIsInside(to))
        return;
    findCrossingsInOrder(to, getExtendedPoint(to, from, _slicePadding), _crossings);
    if (!_crossings.empty())
        _crossings.resize(1);
}

/// False unless the step starts on the outline. The step before ended there and has dealt with the crossings that this
/// one meets before it leaves the outline. The last of them counts again only as a way in, or every cut that ends on a
/// whole pixel would be followed by a refused slice.
bool SliceShapeBehavior::settleStartOnOutline(Point from, Point to)
{
    const std::optional<Point> place = OutlineGeometry::placeOnOutline(from, to, _shapeBehavior->points());
    if (!place)
        return false;
    const std::size_t count = _crossings.size();
    const Point start = dropRunAlongOutline(*place, _crossings);
    if (_crossings.size() == count)
        return false;
    const Point next = _crossings.empty() ? to : _crossings.front();
    // Beside a vertex the slice's own line may run along the outline to it, where the step passes it by a little more.
    findCrossingsInOrder(start, next, _lineCrossings);
    const Point wayIn = dropRunAlongOutline(start, _lineCrossings);
    if (_shapeBehavior->pointIsInside((wayIn + next) / 2))
        _crossings.insert(_crossings.begin(), wayIn);
    return true;
}

/// Drops the first crossings, which a line from the start reaches without leaving the outline, and returns where it
/// leaves it. A cut that ended a hair short of a vertex has left a short edge on to it, in line with the step. A
/// crossing at the same place may lie across a notch narrower than a hair, and is no way in.
Point SliceShapeBehavior::dropRunAlongOutline(Point start, std::vector<Point>& crossings) const
{
    Point last = start;
    std::ptrdiff_t along = 0;
    for (; along < std::ssize(crossings); ++along) {
        const Point crossing = crossings[along];
        if (pointsMatch(last, crossing))
            continue;
        if (!OutlineGeometry::runsAlongOutline(last, crossing, _shapeBehavior->points()))
            break;
        last = crossing;
    }
    crossings.erase(crossings.begin(), crossings.begin() + along);
    return last;
}

/// The slice runs straight from its start whatever way the finger took, so it may cross a notch of the outline.
void SliceShapeBehavior::prependLineCrossings(Point start, Point finger)
{
    findCrossingsInOrder(start, _crossings.empty() ? finger : _crossings.front(), _lineCrossings);
    const Point wayIn = dropRunAlongOutline(start, _lineCrossings);
    if (!_crossings.empty())
        dropMatches(_lineCrossings, _crossings.front());
    _crossings.insert(_crossings.begin(), _lineCrossings.begin(), _lineCrossings.end());
    _crossings.insert(_crossings.begin(), wayIn);
}

/// False when a refusal has ended the step. A pair outside the shape does not: it only joins a way out to a way in.
bool SliceShapeBehavior::cutPairs()
{
    for (std::size_t index = 0; index + 1 < _crossings.size(); index += 2) {
        std::array pair{_crossings[index], _crossings[index + 1]};
        // An earlier slice of this step has cut away the piece that the pair crossed.
        if (!isOnOutline(pair.front()) || !isOnOutline(pair.back()))
            continue;
        pair.back() = wayOut(pair.front(), pair.back());
        const std::optional<SliceFailure> failure = _shapeBehavior->slice(pair).sliceFailData;
        if (!failure) {
            gameObject().dispatchEvent(SliceEvent(SliceEvent::SLICE_COMPLETED, pair));
            continue;
        }
        // It only grazed a corner, and would have cut off too little to be seen. The place where a finger stops beside
        // the corner may bring the line within a hair of it, so only a line along the outline but for rounding counts.
        if (failure == SliceFailure::NoArea &&
            OutlineGeometry::leavesOutline(pair.front(), pair.back(), _shapeBehavior->points()))
            continue;
        announceFailure(pair, *failure);
        if (failure != SliceFailure::OutsideShape)
            return false;
    }
    return true;
}

/// Where the pair's line, followed back from its end, leaves the outline. A finger that stops a little more than a hair
/// from a vertex, on the edge beside it, has its place there, and the line to that place may pass the vertex within a
/// hair.
Point SliceShapeBehavior::wayOut(Point start, Point end)
{
    findCrossingsInOrder(end, start, _lineCrossings);
    const Point last = dropRunAlongOutline(end, _lineCrossings);
    // A pair along the outline is for the rules to refuse.
    return pointsMatch(last, start) ? end : last;
}

bool SliceShapeBehavior::isOnOutline(Point point) const
{
    return OutlineGeometry::isOnOutline(point, _shapeBehavior->points());
}

/// Inside and off the outline. A point on the outline may test as inside, as at a corner that a step only touches.
bool SliceShapeBehavior::isWithin(Point point) const
{
    return _shapeBehavior->pointIsInside(point) && !isOnOutline(point);
}

void SliceShapeBehavior::drawSlice(Point start, Point finger)
{
    const std::array line{start, finger};
    if (const auto failure = _shapeBehavior->checkSlice(line).sliceFailData) {
        announceFailure(line, *failure);
        return;
    }
    _lastIntersection = start;
    _sliceShape->setPoints(line);
    gameObject().dispatchEvent(SliceEvent(SliceEvent::SLICE_MOVED, line));
}

void SliceShapeBehavior::dropSlice()
{
    _lastIntersection.reset();
    _sliceShape->setPoints({});
}

void SliceShapeBehavior::announceFailure(std::span<const Point> slicePoints, SliceFailure failure)
{
    gameObject().dispatchEvent(SliceFailedEvent(SliceFailedEvent::SLICE_FAILED, slicePoints, failure));
}

} // namespace quorvel
