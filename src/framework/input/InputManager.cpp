/*
 * Listens at the stage and passes key and pointer changes on through the shared dispatcher. The
 * held keys and the pointer flag are static, so there is one state for the whole program. That
 * state is updated before an event goes out, so a listener that asks for it sees the new value.
 * Pointer events are taken on their way down, with a second route for those aimed at the stage
 * itself.
 */
#include "framework/input/InputManager.h"

#include "platform/display/Stage.h"

#include <set>

namespace framework::inline input {

namespace {

std::set<unsigned> heldKeys;

} // namespace

void InputManager::initialize(const DisplayObject& target)
{
    Stage* stage = target.stage();
    if (!stage)
        throw Error("The input target is not on the stage");

    // Keys held until now are forgotten without a KEY_UP.
    heldKeys.clear();
    stage->addEventListener(KeyboardEvent::KEY_DOWN, &onKeyDown);
    stage->addEventListener(KeyboardEvent::KEY_UP, &onKeyUp);
    stage->addEventListener(KeyboardEvent::KEY_UP, &onKeyUpCapture, {.useCapture = true});
    stage->addEventListener(PointerEvent::DOWN, &onMouseDown, {.useCapture = true});
    stage->addEventListener(PointerEvent::UP, &onMouseUp, {.useCapture = true});
    stage->addEventListener(PointerEvent::DOWN, &onPointerEventAtStage);
    stage->addEventListener(PointerEvent::UP, &onPointerEventAtStage);
    stage->addEventListener(Event::POINTER_LEAVE, &onMouseLeave);
    stage->addEventListener(Event::DEACTIVATE, &onDeactivate);
}

bool InputManager::keyIsDown(unsigned keyCode)
{
    return heldKeys.contains(keyCode);
}

void InputManager::onKeyDown(const KeyboardEvent& event)
{
    // insert() tells whether the key was new: the first press is sent, and each repeat finds the
    // key in the set and ends here.
    if (heldKeys.insert(event.keyCode).second)
        dispatcher().dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_DOWN, event.keyCode));
}

void InputManager::onKeyUpCapture(const KeyboardEvent& event)
{
    // A control may stop the release before it bubbles back up.
    heldKeys.erase(event.keyCode);
}

void InputManager::onKeyUp(const KeyboardEvent& event)
{
    releaseKey(event.keyCode);
}

void InputManager::onMouseDown(const PointerEvent& event)
{
    mouseIsDown = true;
    dispatcher().dispatchEvent(PointerEvent(PointerEvent::DOWN, event.stagePosition, event.buttonDown));
}

void InputManager::onMouseUp(const PointerEvent& event)
{
    mouseIsDown = false;
    dispatcher().dispatchEvent(PointerEvent(PointerEvent::UP, event.stagePosition, event.buttonDown));
}

void InputManager::onPointerEventAtStage(const PointerEvent& event)
{
    // An event whose target is the bare stage has no capture phase; any other was seen on its way down.
    if (event.target() != event.currentTarget())
        return;
    // Only an event aimed at the stage gets here, so a press on a control is not sent twice.
    if (event.type() == PointerEvent::DOWN.name)
        onMouseDown(event);
    else
        onMouseUp(event);
}

void InputManager::onMouseLeave()
{
    // Only the flag changes; no PointerEvent::UP is sent.
    mouseIsDown = false;
}

void InputManager::onDeactivate()
{
    // releaseKey() erases from heldKeys, which would invalidate the iterator of a loop over the
    // set itself, so the loop runs over a copy.
    for (const unsigned keyCode : std::set(heldKeys))
        releaseKey(keyCode);
}

void InputManager::releaseKey(unsigned keyCode)
{
    heldKeys.erase(keyCode);
    dispatcher().dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_UP, keyCode));
}

} // namespace framework::inline input
