#include "framework/input/MenuInputModel.h"

#include "platform/Application.h"

namespace framework::inline input {

void MenuInputModel::configure(const Value& entry)
{
    KeyboardInputModel::configure(entry);
    _activateAction = entry["activateAction"].integerOr(0);
    _deactivateAction = entry["deactivateAction"].integerOr(0);
}

void MenuInputModel::startMonitoring(DisplayObject& target)
{
    KeyboardInputModel::startMonitoring(target);
    // The application hears of a loss of focus after the stage, where InputManager releases the held keys. In the
    // other order, a held Escape would close the pause screen that the loss of focus has just opened.
    Application::current().addEventListener(Event::ACTIVATE, this, &MenuInputModel::onActivate);
    Application::current().addEventListener(Event::DEACTIVATE, this, &MenuInputModel::onDeactivate);
}

void MenuInputModel::stopMonitoring()
{
    KeyboardInputModel::stopMonitoring();
    Application::current().removeEventListener(Event::ACTIVATE, this, &MenuInputModel::onActivate);
    Application::current().removeEventListener(Event::DEACTIVATE, this, &MenuInputModel::onDeactivate);
}

void MenuInputModel::onActivate()
{
    if (_activateAction > 0)
        sendAction(_activateAction);
}

void MenuInputModel::onDeactivate()
{
    if (_deactivateAction > 0)
        sendAction(_deactivateAction);
}

} // namespace framework::inline input
