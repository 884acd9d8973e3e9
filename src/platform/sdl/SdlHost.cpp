/*
 * Runs an Application in an SDL window and serves as its Host for picture, sound, time and
 * storage. The loop in run() sleeps until an event comes or the next frame is due, passes the
 * events on, and then takes a frame if its time has come. quit() only sets a flag, so the call
 * that led to it finishes before the loop ends. Pacing uses the steady clock, which changes to the
 * system's time do not disturb.
 */
#include "platform/sdl/SdlHost.h"

#include "platform/Application.h"
#include "platform/display/Stage.h"
#include "platform/object/Numbers.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/Input.h"
#include "platform/sdl/Speaker.h"
#include "platform/sdl/Window.h"

#include <SDL.h>
#include <chrono>
#include <cstdio>
#include <random>
#include <utility>

namespace platform {

namespace {

template <class Clock>
double millisecondsOn()
{
    return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

double steadyTime()
{
    return millisecondsOn<std::chrono::steady_clock>();
}

/// Starts the video before all that uses it, and shuts SDL down after.
struct SdlLifetime {
    SdlLifetime() { Window::startVideo(); }
    ~SdlLifetime() { SDL_Quit(); }
};

class SdlHost final : public Host {
public:
    explicit SdlHost(const ApplicationDescriptor& descriptor)
        : _window(descriptor), _speaker(descriptor.frameRate),
          _application(*this, descriptor, _window.pixelSize().width, _window.pixelSize().height)
    {
    }

    void run(void (*main)())
    {
        _application.start(main);
        FramePacer pacer(_application.descriptor().frameRate);
        while (!_quitting) {
            handleEvents(pacer.timeToWait(steadyTime()));
            // Asks for the time again, because waiting and handling events have used some up, and
            // an event may have asked to quit.
            if (!_quitting && pacer.takeFrame(steadyTime()))
                frame();
        }
    }

    Ref<BitmapData> screen(int width, int height) override { return _window.screen(width, height); }

    void present(const BitmapData& screen, std::span<const PixelRect> changed) override
    {
        _window.show(screen, changed);
    }

    void setPointerLook(PointerLook look) override { _window.setPointerLook(look); }
    std::size_t samplesWanted() override { return _speaker.samplesWanted(); }
    void playSamples(std::span<const float> samples) override { _speaker.play(samples); }
    double now() override { return std::floor(millisecondsOn<std::chrono::system_clock>()); }
    // The upper 53 of 64 bits, divided by 2 to the 53rd, fill a double's precision exactly. The
    // result can be 0 but stays below 1.
    double random() override { return std::ldexp(static_cast<double>(_generator() >> 11), -53); }

    std::string storeFolder() override
    {
        char* path = SDL_GetPrefPath(nullptr, _application.descriptor().folderName.c_str());
        // SDL returns null when it fails, and a std::string must not be built from null; the
        // folder is then empty.
        std::string folder = path ? path : "";
        SDL_free(path);
        return folder;
    }

    std::string systemDescription() override
    {
        return std::string(SDL_GetPlatform()) + ", " + SDL_GetCurrentVideoDriver() + ", " +
               std::to_string(SDL_GetCPUCount()) + " processors, " + std::to_string(SDL_GetSystemRAM()) + " MiB";
    }

    void openLink(const std::string& address) override
    {
        if (SDL_OpenURL(address.c_str()) != 0)
            std::fprintf(stderr, "Cannot open %s: %s\n", address.c_str(), SDL_GetError());
    }

    void quit() override { _quitting = true; }
    void reportError(const std::exception& error) override { std::fprintf(stderr, "Error: %s\n", error.what()); }

private:
    /// Sleeps until there is an event or the time is up, and handles all that are waiting by then.
    void handleEvents(double milliseconds)
    {
        // The null pointer leaves the event in the queue for the loop below. Rounding up matters:
        // a wait of 0.4 ms cut to 0 would make the loop spin until the frame is due.
        if (milliseconds > 0 && !SDL_WaitEventTimeout(nullptr, ceilToInteger(milliseconds)))
            return;
        SDL_Event event;
        while (!_quitting && SDL_PollEvent(&event))
            handle(event);
    }

    void handle(const SDL_Event& event)
    {
        // Only noted here, with |= so that later events do not clear it; frame() does the
        // resizing.
        _windowResized |= event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
        deliverInput(event, _application, _window.pixelDensity());
    }

    void frame()
    {
        // Once a frame, however many sizes the window went through while its edge was dragged.
        if (std::exchange(_windowResized, false))
            _application.resize(_window.pixelSize().width, _window.pixelSize().height);
        _application.frame();

        const Stage& stage = _application.stage();
        // Comes after the application's frame, so that a focus changed during it counts at once.
        _window.setTakesTyping(stage.focus() && stage.focus()->takesTyping());
    }

    // Members are built in this order and destroyed in reverse. SDL must come first and go last,
    // and the application comes after the window whose size it is given and the flags that quit()
    // and events set.
    SdlLifetime _sdl;
    Window _window;
    Speaker _speaker;
    std::mt19937_64 _generator{std::random_device{}()};
    bool _windowResized = false;
    bool _quitting = false;
    Application _application;
};

} // namespace

int runInWindow(const ApplicationDescriptor& descriptor, void (*main)())
{
    try {
        // The host is a temporary, so it is gone before the function returns or the handler
        // prints. Errors from its constructor are caught here as well.
        SdlHost(descriptor).run(main);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s cannot run: %s\n", descriptor.title.c_str(), error.what());
        return 1;
    }
}

} // namespace platform
