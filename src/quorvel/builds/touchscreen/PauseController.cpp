/*
 * Connects the quit button directly to the application's quit method while the screen is in use:
 * the listener is added after the base is initialised and removed before the base is taken down.
 */
#include "quorvel/builds/touchscreen/PauseController.h"

#include "platform/Application.h"
#include "quorvel/builds/touchscreen/PauseView.h"

namespace quorvel::builds::touchscreen {

void PauseController::initialize(const Value& data)
{
    quorvel::PauseController::initialize(data);
    viewAs<PauseView>().quitButton.addEventListener(PointerEvent::CLICK, &Application::current(), &Application::quit);
}

void PauseController::deinitialize()
{
    viewAs<PauseView>().quitButton.removeEventListener(PointerEvent::CLICK, &Application::current(),
                                                       &Application::quit);
    quorvel::PauseController::deinitialize();
}

} // namespace quorvel::builds::touchscreen
