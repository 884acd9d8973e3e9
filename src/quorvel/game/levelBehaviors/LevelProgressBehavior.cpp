/*
 * Turns changes of the shape's outline into a remaining share of its starting area, and that share
 * into a win. Loading the level fixes the starting area and attaches the listeners; from then on
 * each new outline is measured and announced, and a slice failure of the Broken kind loses the
 * level. Activation only reads the goal and waits, since the objects are looked up at load.
 */
#include "quorvel/game/levelBehaviors/LevelProgressBehavior.h"

#include "framework/gameEngine/events/LevelEvent.h"
#include "framework/gameEngine/levels/LevelSetup.h"
#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "framework/math/Polygon.h"
#include "quorvel/game/CurrentLevel.h"
#include "quorvel/game/events/LevelProgressEvent.h"
#include "quorvel/game/levelConfiguration/LevelGoalsConfiguration.h"
#include "quorvel/game/objectBehaviors/ISliceableShapeBehavior.h"

namespace quorvel {

namespace {

/// The starting area is that of the shape once it has been fitted to the view.
constexpr ListenerOptions AFTER_THE_FIT{.priority = -1};

/// A cut that leaves exactly the goal wins, however the two areas were rounded.
constexpr double ROUNDING_ALLOWANCE = 1e-12;

} // namespace

void LevelProgressBehavior::configure(const Value& configuration)
{
    _shapeObjectTypeID = configuration["shapeObjectTypeID"].textOr("");
    _sliceLineObjectTypeID = configuration["sliceLineObjectTypeID"].textOr("");
}

void LevelProgressBehavior::activate(const Value& state)
{
    LevelBehaviorBase::activate(state);
    const auto* goals = levelModel().currentLevel()->getConfigurationSection<LevelGoalsConfiguration>();
    // Without a goals section the limit is 0, so the level is won only when nothing remains.
    _maxAreaRatio = goals ? goals->maxRemainingArea : 0;
    levelModel().addEventListener(LevelEvent::LEVEL_LOADED, this, &LevelProgressBehavior::onLevelLoaded, AFTER_THE_FIT);
}

void LevelProgressBehavior::deactivate()
{
    levelModel().removeEventListener(LevelEvent::LEVEL_LOADED, this, &LevelProgressBehavior::onLevelLoaded);
    // Either object may be null here, if the level never finished loading or the object has since
    // gone.
    if (_shapeObject)
        _shapeObject->removeEventListener(ShapeEvent::POINTS_CHANGED, this, &LevelProgressBehavior::onPointsChanged);
    if (_sliceLineObject)
        _sliceLineObject->removeEventListener(SliceFailedEvent::SLICE_FAILED, this,
                                              &LevelProgressBehavior::onSliceFailed);
    _shapeObject = nullptr;
    _sliceLineObject = nullptr;
    LevelBehaviorBase::deactivate();
}

void LevelProgressBehavior::onLevelLoaded()
{
    _shapeObject = &objectOfType(_shapeObjectTypeID);
    _shapeObject->addEventListener(ShapeEvent::POINTS_CHANGED, this, &LevelProgressBehavior::onPointsChanged);
    _startingArea = Polygon::area(_shapeObject->getBehaviorByType<ISliceableShapeBehavior>(false)->points());
    // Both areas are equal before the first announcement, so listeners start with progress 1 and
    // change 0.
    _currentArea = _startingArea;
    announceProgress(_startingArea);

    _sliceLineObject = &objectOfType(_sliceLineObjectTypeID);
    _sliceLineObject->addEventListener(SliceFailedEvent::SLICE_FAILED, this, &LevelProgressBehavior::onSliceFailed);
}

void LevelProgressBehavior::onPointsChanged(const ShapeEvent& event)
{
    announceProgress(Polygon::area(event.points));
}

void LevelProgressBehavior::onSliceFailed(const SliceFailedEvent& event)
{
    // Other kinds of failure leave the status as it is.
    if (event.sliceFailure.tag == SliceFailure::Kind::Broken)
        levelState().setStatus(LevelStatus::LOST);
}

void LevelProgressBehavior::announceProgress(double area)
{
    // Must be taken before the current area is overwritten. From a starting area of 200, a cut
    // from 150 to 120 gives a change of -0.15 and a progress of 0.6.
    const double change = (area - _currentArea) / _startingArea;
    _currentArea = area;
    levelState().dispatchEvent(LevelProgressEvent(LevelProgressEvent::PROGRESS_CHANGED, currentProgress(), change));
    // The status is read after the event has gone out, so a listener that has already ended the
    // level keeps its result. For a goal of 0.3 the limit is 0.3000000000003.
    if (currentProgress() <= _maxAreaRatio * (1 + ROUNDING_ALLOWANCE) && levelState().status() == LevelStatus::ACTIVE)
        levelState().setStatus(LevelStatus::WON);
}

GameObject& LevelProgressBehavior::objectOfType(const std::string& typeID) const
{
    GameObject* object = levelState().sceneGraph->getFirstObjectByType(typeID);
    // Throwing here lets callers use the reference without a null test.
    if (!object)
        throw Error("The level has no object of type: " + typeID);
    return *object;
}

} // namespace quorvel
