/*
 * Keeps an ordered list of controls and turns input actions into focus moves and clicks. The input
 * model's events reach onInputAction(), which steps through the list or sends a click to the
 * focused control. The stage holds the focus, so the current position is looked up each time
 * instead of being stored. Listening starts in initialize(), follows setInputEnabled() and ends in
 * deinitialize().
 */
#include "framework/gameEngine/controllers/MenuControllerBase.h"

#include "framework/input/MenuActions.h"
#include "framework/mvc/ModelFactory.h"
#include "platform/Application.h"
#include "platform/display/Stage.h"
#include "platform/events/PointerEvent.h"

#include <algorithm>

namespace framework::inline gameEngine {

namespace {

Stage& stage()
{
    return Application::current().stage();
}

// A control may stay in the tab order while it is hidden, disabled or off the stage, so this is
// asked at the moment of use.
bool isEligible(const InteractiveObject& object)
{
    return object.visible() && object.pointerEnabled() && object.stage();
}

} // namespace

void MenuControllerBase::initialize(const Value& data)
{
    Controller::initialize(data);
    inputModel = ModelFactory::getModel<IInputModel>();
    _inputEnabled = true;
    listenToActions(true);
}

void MenuControllerBase::deinitialize()
{
    // Has to come before inputModel is cleared, since listenToActions() does nothing without a
    // model.
    listenToActions(false);
    inputModel = nullptr;
    _tabOrder.clear();
    Controller::deinitialize();
}

void MenuControllerBase::setInputEnabled(bool enabled)
{
    _inputEnabled = enabled;
    if (const auto interactive = refAs<InteractiveObject>(view))
        interactive->setPointerEnabled(enabled);
    if (const auto container = refAs<Container>(view))
        container->setPointerChildren(enabled);
    listenToActions(enabled);
}

void MenuControllerBase::setTabOrder(const std::vector<InteractiveObject*>& objects)
{
    _tabOrder.clear();
    for (InteractiveObject* object : objects)
        _tabOrder.push_back(refTo(*object));
    startTabbingWithIndicesFrom(0);
}

void MenuControllerBase::addTabbedObject(InteractiveObject& object, int index)
{
    // An index past the end appends too: with 3 controls, both -1 and 7 give position 3.
    const int position = index < 0 ? tabCount() : std::min(index, tabCount());
    _tabOrder.insert(_tabOrder.begin() + position, refTo(object));
    startTabbingWithIndicesFrom(position);
}

void MenuControllerBase::removeTabbedObject(const InteractiveObject& object)
{
    std::erase_if(_tabOrder, [&](const Ref<InteractiveObject>& held) { return held.get() == &object; });
}

void MenuControllerBase::moveFocus(int direction)
{
    const std::optional<int> current = focusedIndex();
    // From a focused control the search starts one step away and does not come back to it;
    // otherwise it starts at index 0, whatever the direction.
    for (int step = current ? 1 : 0; step < tabCount(); ++step) {
        // Adding the count keeps the remainder from going negative: with 4 controls, one step back
        // from index 0 gives (0 - 1 + 4) % 4 = 3.
        const int index = current ? (*current + step * direction + tabCount()) % tabCount() : step;
        if (isEligible(*_tabOrder[index]))
            return stage().setFocus(_tabOrder[index].get());
    }
}

void MenuControllerBase::onInputAction(const InputEvent& event)
{
    if (event.action == MenuActions::SELECT_NEXT)
        moveFocus(1);
    else if (event.action == MenuActions::SELECT_PREVIOUS)
        moveFocus(-1);
    else if (event.action == MenuActions::EXECUTE)
        pressFocusedObject();
}

std::optional<int> MenuControllerBase::focusedIndex() const
{
    const auto found = std::ranges::find(_tabOrder, stage().focus(), &Ref<InteractiveObject>::get);
    return found != _tabOrder.end() ? std::optional(static_cast<int>(found - _tabOrder.begin())) : std::nullopt;
}

void MenuControllerBase::startTabbingWithIndicesFrom(int first)
{
    // An insertion shifts only the controls behind it, so those before the first index keep their
    // numbers.
    for (int index = first; index < tabCount(); ++index)
        _tabOrder[index]->setTabIndex(index);
    if (!_tabOrder.empty())
        stage().setFocus(_tabOrder.front().get());
}

void MenuControllerBase::pressFocusedObject()
{
    // A match in focusedIndex() also means that the focus is not null, because the list is filled
    // from references.
    if (view->stage() && focusedIndex() && isEligible(*stage().focus()))
        stage().focus()->dispatchEvent(PointerEvent(PointerEvent::CLICK));
}

void MenuControllerBase::listenToActions(bool listen)
{
    // Before initialize() and after deinitialize() there is no model to listen to.
    if (!inputModel)
        return;
    if (listen)
        inputModel->addEventListener(InputEvent::ACTION, this, &MenuControllerBase::onInputAction);
    else
        inputModel->removeEventListener(InputEvent::ACTION, this, &MenuControllerBase::onInputAction);
}

} // namespace framework::inline gameEngine
