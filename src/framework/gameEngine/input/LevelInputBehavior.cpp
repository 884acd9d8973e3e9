/*
 * Turns mouse and key input into numbered actions, sent as ACTION and ACTION_ENDED events on the
 * level state. The input listeners run from startMonitoring() to stopMonitoring(), and their
 * handlers look up the action in the current control scheme. holdAction() and releaseAction()
 * count the presses for each action, so two keys for one action end it only when both are up. A
 * change of scheme stops monitoring, which ends the held actions, and starts it again on the same
 * target.
 */
#include "framework/gameEngine/input/LevelInputBehavior.h"

#include "framework/gameEngine/input/ControlSchemeSelection.h"
#include "framework/gameEngine/input/IInputSettings.h"
#include "framework/input/InputEvent.h"
#include "framework/input/InputManager.h"
#include "framework/settings/SettingsManager.h"
#include "platform/Application.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <utility>

namespace framework::inline gameEngine {

namespace {

bool isAction(int action)
{
    return action > InputControlScheme::NO_ACTION;
}

// A key without a binding gives NO_ACTION, which holdAction(), sendAction() and sendActionEnded()
// drop, so the callers need no test of their own.
int actionOfKey(const InputControlScheme::KeyActions& actions, unsigned keyCode)
{
    const auto found = actions.find(keyCode);
    return found != actions.end() ? found->second : InputControlScheme::NO_ACTION;
}

bool anyKeyGives(const InputControlScheme::KeyActions& actions, int action)
{
    return std::ranges::any_of(actions, [&](const auto& binding) { return binding.second == action; });
}

Stage& stage()
{
    return Application::current().stage();
}

} // namespace

void LevelInputBehavior::activate(const Value& state)
{
    LevelBehaviorBase::activate(state);
    _mouseIsDown = false;
    // Selecting comes before listening: when it throws, the settings listener has not been added
    // yet.
    updateControlScheme();
    SettingsManager::addEventListener(ValueEvent::VALUE_CHANGED, this, &LevelInputBehavior::onSettingChanged);
}

void LevelInputBehavior::deactivate()
{
    // Once this listener is gone, no change of settings can start monitoring again while the
    // behaviour shuts down.
    SettingsManager::removeEventListener(ValueEvent::VALUE_CHANGED, this, &LevelInputBehavior::onSettingChanged);
    stopMonitoring();
    LevelBehaviorBase::deactivate();
}

void LevelInputBehavior::updateControlScheme()
{
    // stopMonitoring() clears _target, so it is kept here for the restart. _coordinateSystem is
    // not cleared and can still be read afterwards.
    const WeakRef<DisplayObject> target = _target;
    stopMonitoring();
    _currentControlScheme = selectControlScheme();
    if (target)
        startMonitoring(*target.get(), _coordinateSystem.get());
}

void LevelInputBehavior::startMonitoring(DisplayObject& target, DisplayObject* coordinateSystem)
{
    // The target only decides isMonitoring(); the mouse listeners are on the stage whatever it is.
    // It is set first so that a listener called during catchUpWithInput() finds monitoring
    // switched on.
    _target = &target;
    _coordinateSystem = coordinateSystem;
    _actionActivationCounts.clear();
    startListening();
    catchUpWithInput();
}

void LevelInputBehavior::stopMonitoring()
{
    _target = nullptr;
    stopListening();
    // The counts are moved out before the first event, so a listener finds no action active and
    // cannot disturb this loop by changing the map. Counts that fell back to 0 stay in the map and
    // are skipped: {3: 1, 5: 0} ends action 3 alone.
    for (const auto& [action, count] : std::exchange(_actionActivationCounts, {})) {
        if (count > 0)
            sendActionEnded(action, std::nullopt);
    }
}

std::optional<Point> LevelInputBehavior::getActionPosition(int action) const
{
    const InputControlScheme& scheme = *_currentControlScheme;
    // The move action has a position at any time, the down action only while the button is down.
    // If just a key holds the down action, the result is empty.
    const bool followsPointer = action == scheme.mouseMoveAction || (action == scheme.mouseDownAction && _mouseIsDown);
    return isMonitoring() && isAction(action) && followsPointer ? std::optional(getMousePosition()) : std::nullopt;
}

bool LevelInputBehavior::actionIsActive(int action) const
{
    const auto found = _actionActivationCounts.find(action);
    return isMonitoring() && found != _actionActivationCounts.end() && found->second > 0;
}

bool LevelInputBehavior::actionExists(int action) const
{
    const InputControlScheme& scheme = *_currentControlScheme;
    const bool byPointer =
        action == scheme.mouseDownAction || action == scheme.mouseMoveAction || action == scheme.mouseUpAction;
    const bool byKey = anyKeyGives(scheme.keyDownActions, action) || anyKeyGives(scheme.keyUpActions, action);
    // A pointer action left unset equals NO_ACTION, so without isAction() a query for 0 would be
    // answered with true.
    return isAction(action) && (byPointer || byKey);
}

void LevelInputBehavior::onSettingChanged(const ValueEvent& event)
{
    const std::string& name = event.propertyName;
    // An edit of the custom scheme matters only while that scheme is in use: with id 0 it leads to
    // a new selection, with id 2 it is ignored.
    const bool usesCustomScheme = _currentControlScheme->id == InputControlScheme::CUSTOM_ID;
    if (name == SettingsManager::PROPERTY_SETTINGS || name == IInputSettings::PROPERTY_CONTROL_SCHEME ||
        (name == IInputSettings::PROPERTY_CUSTOM_CONTROL_SCHEME && usesCustomScheme))
        updateControlScheme();
}

void LevelInputBehavior::onMouseDown()
{
    _mouseIsDown = true;
    holdAction(_currentControlScheme->mouseDownAction, getMousePosition());
}

void LevelInputBehavior::onMouseMove()
{
    const int action = _currentControlScheme->mouseMoveAction;
    if (!isAction(action) || !levelState().hasEventListener(InputEvent::ACTION))
        return;
    sendAction(action, getMousePosition());
    Application::current().redrawAfterEvent();
}

void LevelInputBehavior::onMouseUp()
{
    // Both UP and POINTER_LEAVE arrive here. The exchange lets only the first one after a press
    // through, so a pointer that leaves ends the action and a later release adds nothing.
    if (!std::exchange(_mouseIsDown, false))
        return;
    const Point position = getMousePosition();
    releaseAction(_currentControlScheme->mouseDownAction);
    sendActionEnded(_currentControlScheme->mouseDownAction, position);
    sendAction(_currentControlScheme->mouseUpAction, position);
}

void LevelInputBehavior::onKeyDown(const KeyboardEvent& event)
{
    // An earlier listener may have used the same key to pause or to end the level.
    if (isMonitoring())
        holdAction(actionOfKey(_currentControlScheme->keyDownActions, event.keyCode), std::nullopt);
}

void LevelInputBehavior::onKeyUp(const KeyboardEvent& event)
{
    if (!isMonitoring())
        return;
    const int held = actionOfKey(_currentControlScheme->keyDownActions, event.keyCode);
    // The count drops before it is tested. With two keys on action 3 it goes from 2 to 1 and the
    // action lasts; the second release makes it 0 and sends ACTION_ENDED.
    releaseAction(held);
    if (!actionIsActive(held))
        sendActionEnded(held, std::nullopt);
    sendAction(actionOfKey(_currentControlScheme->keyUpActions, event.keyCode), std::nullopt);
}

void LevelInputBehavior::startListening()
{
    stage().addEventListener(PointerEvent::DOWN, this, &LevelInputBehavior::onMouseDown);
    stage().addEventListener(PointerEvent::MOVE, this, &LevelInputBehavior::onMouseMove);
    stage().addEventListener(PointerEvent::UP, this, &LevelInputBehavior::onMouseUp);
    stage().addEventListener(Event::POINTER_LEAVE, this, &LevelInputBehavior::onMouseUp);
    InputManager::addEventListener(KeyboardEvent::KEY_DOWN, this, &LevelInputBehavior::onKeyDown);
    InputManager::addEventListener(KeyboardEvent::KEY_UP, this, &LevelInputBehavior::onKeyUp);
}

void LevelInputBehavior::stopListening()
{
    stage().removeEventListener(PointerEvent::DOWN, this, &LevelInputBehavior::onMouseDown);
    stage().removeEventListener(PointerEvent::MOVE, this, &LevelInputBehavior::onMouseMove);
    stage().removeEventListener(PointerEvent::UP, this, &LevelInputBehavior::onMouseUp);
    stage().removeEventListener(Event::POINTER_LEAVE, this, &LevelInputBehavior::onMouseUp);
    InputManager::removeEventListener(KeyboardEvent::KEY_DOWN, this, &LevelInputBehavior::onKeyDown);
    InputManager::removeEventListener(KeyboardEvent::KEY_UP, this, &LevelInputBehavior::onKeyUp);
}

void LevelInputBehavior::catchUpWithInput()
{
    // The button may have changed while nothing was monitored. _mouseIsDown still has the state
    // last seen, and only a difference is played through the usual handler; a button held all
    // along sends nothing new.
    if (!InputManager::mouseIsDown)
        onMouseUp();
    else if (!_mouseIsDown)
        onMouseDown();

    // Keys that are already down are counted without an ACTION event, so actionIsActive() is true
    // for them and their release ends the action as usual.
    for (const auto& [keyCode, action] : _currentControlScheme->keyDownActions) {
        if (isAction(action) && InputManager::keyIsDown(keyCode))
            ++_actionActivationCounts[action];
    }
}

void LevelInputBehavior::holdAction(int action, std::optional<Point> position)
{
    if (isAction(action))
        ++_actionActivationCounts[action];
    sendAction(action, position);
}

void LevelInputBehavior::releaseAction(int action)
{
    // The test keeps the count from going below 0 when the press was not counted.
    if (actionIsActive(action))
        --_actionActivationCounts[action];
}

void LevelInputBehavior::sendAction(int action, std::optional<Point> position)
{
    if (isAction(action))
        levelState().dispatchEvent(InputEvent(InputEvent::ACTION, action, position));
}

void LevelInputBehavior::sendActionEnded(int action, std::optional<Point> position)
{
    if (isAction(action))
        levelState().dispatchEvent(InputEvent(InputEvent::ACTION_ENDED, action, position));
}

Point LevelInputBehavior::getMousePosition() const
{
    const Point onStage = stage().pointerPosition();
    return _coordinateSystem ? _coordinateSystem->globalToLocal(onStage) : onStage;
}

} // namespace framework::inline gameEngine
