/*
 * Drives one program from the host's calls: frames, input and changes of window state arrive here
 * and go on to the timers, the stage, the pointer router, the mixer or the store. Handlers of
 * input run under Host::guard(), so an error in one is reported and the steps after it still run.
 * Painting comes at the end of start(), in each frame, and after a pointer event that has asked
 * for it.
 */
#include "platform/Application.h"

#include "platform/Timer.h"
#include "platform/display/FrameBroadcast.h"
#include "platform/display/Stage.h"
#include "platform/drawing/BitmapData.h"
#include "platform/drawing/PixelMemory.h"
#include "platform/events/KeyboardEvent.h"

#include <utility>

namespace platform {

namespace {

/// Room for a change of scene: the surfaces of both scenes, and pictures of the old one for its transition.
constexpr std::size_t RESERVED_SCREENS = 5;

// Set by the constructor, cleared by the destructor, and null while no application exists.
Application* currentApplication = nullptr;

} // namespace

// Members are initialised in the order of their declaration, so the descriptor is filled before
// the stage reads it, and the stage exists before the pointer router is given it.
Application::Application(Host& host, ApplicationDescriptor descriptor, int stageWidth, int stageHeight)
    : _host(host), _descriptor(std::move(descriptor)), _store(host), _mixer(host),
      _stage(make<Stage>(_descriptor, stageWidth, stageHeight)), _root(make<Container>()), _pointer(*_stage)
{
    // A constructor that throws is not followed by its destructor, so the running application
    // stays registered.
    if (currentApplication)
        throw Error("An application is running already");
    currentApplication = this;
    _stage->addChild(_root);
}

Application::~Application()
{
    currentApplication = nullptr;
}

Application& Application::current()
{
    if (!currentApplication)
        throw Error("No application is running");
    return *currentApplication;
}

void Application::setSystemPointerVisible(bool visible)
{
    _systemPointerVisible = visible;
    updatePointerLook();
}

void Application::quit()
{
    _store.flush();
    _host.quit();
}

void Application::start(void (*main)())
{
    // For a stage of 800 by 600 this asks for 5 * 4 * 480,000 = 9,600,000 bytes. Starting from a
    // std::size_t keeps the product out of int.
    reservePixelMemory(RESERVED_SCREENS * sizeof(std::uint32_t) * _stage->stageWidth() * _stage->stageHeight());
    main();
    // Sent after main() has returned, so that listeners which main() adds to the root receive it.
    _root->dispatchLocally(Event(Event::INIT));
    paint();
}

void Application::frame()
{
    // Timers move by the nominal length of a frame, not by measured time: 20 ms at 50 frames a
    // second.
    Timer::advanceAll(_host, 1000 / _descriptor.frameRate);
    FrameBroadcast::send(_host);
    _mixer.frame();
    // Before the painting, so that what has come under a resting pointer is never shown without its answer to that.
    if (_stage->needsPainting())
        handlePointer([this] { _pointer.refresh(); });
    paint();
    // Last, so that neither the sound nor the picture waits for the disk.
    _store.flushChanges();
}

void Application::resize(int width, int height)
{
    _host.guard([&] { _stage->resize(width, height); });
}

void Application::setActive(bool active)
{
    // A repeated report of the same state ends here, so the events below alternate.
    if (std::exchange(_active, active) == active)
        return;
    if (!active) {
        // The releases will go to another window.
        _shiftDown = false;
        handlePointer([this] { _pointer.cancel(); });
    }
    const auto type = active ? Event::ACTIVATE : Event::DEACTIVATE;
    // Two guards, so that an error from the stage's listeners does not keep the event from the
    // application's own.
    _host.guard([&] { _stage->dispatchEvent(Event(type)); });
    _host.guard([&] { dispatchEvent(Event(type)); });
    if (!active)
        _store.flush();
}

void Application::pointerDown(PointerSource source, Point position)
{
    handlePointer([&] { _pointer.press(source, position); });
}

void Application::pointerMove(PointerSource source, Point position)
{
    handlePointer([&] { _pointer.move(source, position); });
}

void Application::pointerUp(PointerSource source, Point position)
{
    handlePointer([&] { _pointer.release(source, position); });
}

void Application::pointerLeave()
{
    handlePointer([this] { _pointer.leave(); });
}

void Application::keyDown(unsigned keyCode)
{
    // Noted before the dispatch, so that it is right even if a handler throws.
    _shiftDown |= keyCode == KeyCode::SHIFT;
    _host.guard([&] {
        if (!keyboardTarget().dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_DOWN, keyCode)))
            return;
        // A false result above skips these default actions. The target is looked up again, since a
        // handler may have moved the focus.
        if (keyCode == KeyCode::TAB)
            _stage->moveFocusByTab(_shiftDown);
        else
            keyboardTarget().typeKey(keyCode);
    });
}

void Application::keyUp(unsigned keyCode)
{
    _shiftDown &= keyCode != KeyCode::SHIFT;
    _host.guard([&] { keyboardTarget().dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_UP, keyCode)); });
}

void Application::typeText(std::string_view text)
{
    _host.guard([&] { keyboardTarget().typeText(text); });
}

template <class Work>
void Application::handlePointer(const Work& work)
{
    // The look is updated even if the work has thrown. The redraw request is cleared as it is
    // read, so it causes one painting.
    _host.guard(work);
    updatePointerLook();
    if (std::exchange(_redrawAfterEvent, false))
        paint();
}

InteractiveObject& Application::keyboardTarget() const
{
    return _stage->focus() ? *_stage->focus() : *_stage;
}

void Application::paint()
{
    // If getting the screen or painting it throws, the changed areas stay empty, and the screen,
    // which may then be null, is not touched.
    Ref<BitmapData> screen;
    std::span<const PixelRect> changed;
    _host.guard([&] {
        screen = _host.screen(_stage->stageWidth(), _stage->stageHeight());
        changed = _stage->paint(*screen);
    });
    if (!changed.empty())
        _host.present(*screen, changed);
}

void Application::updatePointerLook()
{
    const PointerLook visibleLook = _pointer.isOverHandPointer() ? PointerLook::HAND : PointerLook::ARROW;
    const PointerLook look = _systemPointerVisible ? visibleLook : PointerLook::HIDDEN;
    // The host is told only when the look differs from the last one set.
    if (std::exchange(_pointerLook, look) != look)
        _host.setPointerLook(look);
}

} // namespace platform
