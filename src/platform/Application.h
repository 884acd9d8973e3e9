#pragma once

#include "platform/ApplicationDescriptor.h"
#include "platform/Host.h"
#include "platform/audio/Mixer.h"
#include "platform/display/PointerRouter.h"
#include "platform/events/EventDispatcher.h"
#include "platform/storage/LocalStore.h"

namespace platform {

class Container;

/// The runtime. It owns the stage; its Host feeds it frames and input and does for it whatever lies outside.
/// One exists at a time. It sends Event::ACTIVATE and Event::DEACTIVATE, after the stage has had them.
class Application final : public virtual EventDispatcher {
public:
    Application(Host& host, ApplicationDescriptor descriptor, int stageWidth, int stageHeight);
    ~Application() override;

    /// Throws while there is none.
    static Application& current();

    const ApplicationDescriptor& descriptor() const { return _descriptor; }
    Stage& stage() const { return *_stage; }
    Mixer& mixer() { return _mixer; }

    /// The stage's one child, which holds all the program's content.
    Container& root() const { return *_root; }

    /// Milliseconds since the epoch.
    double now() const { return _host.now(); }

    /// Uniform in [0, 1).
    double random() const { return _host.random(); }

    std::string systemDescription() const { return _host.systemDescription(); }
    void openLink(const std::string& address) const { _host.openLink(address); }
    void setSystemPointerVisible(bool visible);

    /// The local store's object of that name; the same one every time.
    Ref<StoredObject> openStoredObject(const std::string& name) { return _store.open(name); }

    /// Shows what the pointer event under way changes right after it, instead of with the next frame.
    void redrawAfterEvent() { _redrawAfterEvent = true; }

    void quit();

    // The rest is for the Host.

    /// Calls the program's entry and then sends Event::INIT to the root. Errors reach the caller.
    void start(void (*main)());
    void frame();
    void resize(int width, int height);
    void setActive(bool active);

    void pointerDown(PointerSource source, Point position);
    void pointerMove(PointerSource source, Point position);
    void pointerUp(PointerSource source, Point position);
    void pointerLeave();

    void keyDown(unsigned keyCode);
    void keyUp(unsigned keyCode);
    void typeText(std::string_view text);

private:
    template <class Work>
    void handlePointer(const Work& work);
    InteractiveObject& keyboardTarget() const;
    void paint();
    void updatePointerLook();

    Host& _host;
    ApplicationDescriptor _descriptor;
    LocalStore _store;
    Mixer _mixer;
    Ref<Stage> _stage;
    Ref<Container> _root;
    PointerRouter _pointer;
    PointerLook _pointerLook = PointerLook::ARROW;
    bool _systemPointerVisible = true;
    bool _redrawAfterEvent = false;
    bool _shiftDown = false;
    bool _active = true;
};

} // namespace platform
