/*
 * Tests the layer between SDL and the platform: opening and sizing a window, lending out its
 * pixels, pacing frames, and turning SDL events into platform events. Most tests need no visible
 * display, since they use SDL's dummy driver or hand-made event structures passed straight to the
 * input code. A test host supplies the stage and the application that receive those events, and
 * recorders note what arrives there.
 */
#include "platform/sdl/SdlHost.h"

#include "platform/drawing/BitmapData.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/object/WeakRef.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/Input.h"
#include "platform/sdl/Window.h"
#include "support/EventRecorder.h"
#include "support/TestHost.h"
#include "support/Testing.h"

#include <SDL.h>
#include <gmock/gmock.h>

using namespace platform;
using testing::ElementsAre;

TEST(SdlHost, RefusesToRunUnseen)
{
    // EXPECT_EXIT runs this in a child process, so the changed environment and the exit do not
    // touch the other tests. The callback aborts: were it ever called, the child would die by a
    // signal instead of exiting with code 1.
    const auto runOn = [](const char* driver) {
        setenv("SDL_VIDEODRIVER", driver, 1);
        _exit(runInWindow({.title = "Game", .designWidth = 48, .designHeight = 80, .frameRate = 60}, &std::abort));
    };
    for (const char* driver : {"offscreen", "dummy", "missing"})
        EXPECT_EXIT(runOn(driver), testing::ExitedWithCode(1), "Game cannot run: There is no display");
}

TEST(SdlHost, FitsTheWindowToASmallDesktopOnly)
{
    // A window that fits keeps its design size and is not enlarged. Otherwise both sides shrink by
    // one factor: 420/480 and 700/800 are both 0.875, and a width of 240 halves 480x800 to
    // 240x400.
    EXPECT_EQ(Window::fit({480, 800}, {3840, 2160}), (Window::Size{480, 800}));
    EXPECT_EQ(Window::fit({480, 800}, {1366, 740}), (Window::Size{420, 700}));
    EXPECT_EQ(Window::fit({480, 800}, {240, 1000}), (Window::Size{240, 400}));
}

/// SDL frees the window's pixels when it is next asked for them after a resize. Nothing may hold a bitmap over them
/// by then, and asking for the window's size must not free them under the painting.
TEST(SdlWindow, LetsGoOfItsPixelsAsSoonAsTheyMayBeMadeAnew)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    {
        // The inner block destroys the window and its bitmaps before SDL_Quit shuts the video
        // system down.
        Window window({.title = "Game", .designWidth = 48, .designHeight = 80, .frameRate = 60});
        // SDL numbers its windows from 1.
        SDL_Window* const sdlWindow = SDL_GetWindowFromID(1);
        ASSERT_NE(sdlWindow, nullptr);
        Ref<BitmapData> painting = window.screen(48, 80);
        const WeakRef<BitmapData> lent = painting.get();
        EXPECT_EQ(window.screen(48, 80), painting);
        // The bitmap paints straight into the memory of SDL's window surface, without a copy of
        // its own.
        EXPECT_EQ(painting->pixels().data(), SDL_GetWindowSurface(sdlWindow)->pixels);
        painting->fillRect({0, 0, 48, 80}, 0xFF0000);

        SDL_SetWindowSize(sdlWindow, 60, 90);
        // The painting is still held here, so the size must be found without asking SDL for the
        // surface, which would free the old pixels. Reading the last pixel, 47,79 of 48x80,
        // afterwards shows that they are still there.
        EXPECT_EQ(window.pixelSize(), (Window::Size{60, 90}));
        EXPECT_EQ(window.pixelDensity(), 1);
        EXPECT_EQ(painting->getPixel(47, 79), 0xFFFF0000U);
        painting = nullptr;
        // With the caller's reference gone nothing else may hold the old bitmap, which shows that
        // the window gave up its own at the resize.
        EXPECT_FALSE(lent);
        EXPECT_EQ(window.screen(60, 90)->pixels().data(), SDL_GetWindowSurface(sdlWindow)->pixels);

        // The reference that screen() returns ends with this statement, so from here on only the
        // window keeps the bitmap alive.
        const WeakRef<BitmapData> exposed = window.screen(60, 90).get();
        SDL_Event exposure{.window = {.type = SDL_WINDOWEVENT,
                                      .windowID = SDL_GetWindowID(sdlWindow),
                                      .event = SDL_WINDOWEVENT_EXPOSED}};
        // No event loop runs here, so the window has to let go while SDL_PushEvent is still
        // executing, not when the event is later taken from the queue.
        SDL_PushEvent(&exposure);
        EXPECT_FALSE(exposed);
    }
    SDL_Quit();
}

TEST(SdlHost, KeepsTheFrameRateWhenWakingLateAndDoesNotRaceAfterAStall)
{
    FramePacer pacer(60);
    const auto framesInASecondFrom = [&](double start) {
        int frames = 0;
        // Each wake-up comes 2 ms later than asked, after rounding up. Timing each frame from the
        // last waking would give steps of 19 ms and only 53 frames. Keeping to the grid of 16.67
        // ms gives 60, and the end at 995 leaves out the frame due at 1000.
        for (double now = start; now < start + 995; now += std::ceil(pacer.timeToWait(now)) + 2)
            frames += pacer.takeFrame(now) ? 1 : 0;
        return frames;
    };
    EXPECT_EQ(framesInASecondFrom(5000), 60);
    // About three seconds have passed without a frame, yet only one is granted. At 9016 the next
    // is not due, as 16 ms is less than a period, so missed frames are not made up.
    EXPECT_TRUE(pacer.takeFrame(9000));
    EXPECT_FALSE(pacer.takeFrame(9016));
    EXPECT_EQ(framesInASecondFrom(9017), 60);
}

TEST(SdlInput, DeliversEachPressOnceAndInPixels)
{
    // Asking what kind a touch device is needs a video driver.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    TestHost host;
    EventRecorder presses(host.stage(), PointerEvent::DOWN);
    // The scale 2 passed along turns window coordinates into pixels: 10,20 arrives as 20,40.
    const auto click = [&](Uint32 mouse, Uint8 button) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            deliverInput({.button = {.type = type, .which = mouse, .button = button, .x = 10, .y = 20}},
                         host.application(), 2);
        }
    };
    // SDL gives finger positions as fractions of the window, so 0.5,0.25 arrives as 240,200 on
    // this host's 480x800 stage.
    const auto tap = [&](SDL_TouchID device) {
        for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP})
            deliverInput({.tfinger = {.type = type, .touchId = device, .x = 0.5F, .y = 0.25F}}, host.application(), 2);
    };
    // SDL can report one press twice, as mouse and as touch. The finger marked SDL_MOUSE_TOUCHID
    // and the mouse marked SDL_TOUCH_MOUSEID are such echoes and must be dropped, and the right
    // button gives no DOWN. That leaves the left click and the tap on device 7.
    click(0, SDL_BUTTON_LEFT);
    tap(SDL_MOUSE_TOUCHID);
    click(0, SDL_BUTTON_RIGHT);
    tap(7);
    click(SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT);
    SDL_Quit();

    ASSERT_EQ(presses.count(), 2);
    EXPECT_EQ(presses.events[0].stagePosition, (Point{20, 40}));
    EXPECT_EQ(presses.events[1].stagePosition, (Point{240, 200}));
}

TEST(SdlInput, NumbersKeysByTheirMeaningOrElseByTheirPlace)
{
    TestHost host;
    std::vector<unsigned> codes;
    EventRecorder keys(host.stage(), KeyboardEvent::KEY_UP,
                       [&](KeyboardEvent& event) { codes.push_back(event.keyCode); });
    // The meaning wins where it yields a code: the key in the place of Y that types z gives 90.
    // The keycode 0x437 yields none, so the place of P decides and gives 80. The mute key gives no
    // event at all, hence seven codes for eight keys.
    const SDL_Keysym released[] = {{SDL_SCANCODE_Y, SDLK_z},
                                   {SDL_SCANCODE_P, 0x437},
                                   {SDL_SCANCODE_9, SDLK_9},
                                   {SDL_SCANCODE_MUTE, SDLK_MUTE},
                                   {SDL_SCANCODE_F12, SDLK_F12},
                                   {SDL_SCANCODE_KP_9, SDLK_KP_9},
                                   {SDL_SCANCODE_UNKNOWN, SDLK_BACKSLASH},
                                   {SDL_SCANCODE_DOWN, SDLK_DOWN}};
    for (const SDL_Keysym& key : released)
        deliverInput({.key = {.type = SDL_KEYUP, .keysym = key}}, host.application(), 1);
    EXPECT_THAT(codes, ElementsAre(90, 80, 57, 123, 105, 220, 40));
}

TEST(SdlInput, ReportsTheFocusAndTheBackgroundAsOneActivation)
{
    TestHost host;
    EventRecorder changes(host.application(), Event::DEACTIVATE);
    changes.listenTo(host.application(), Event::ACTIVATE);
    // Only a change of state is reported. Going to the background after losing the focus adds
    // nothing, and returning to the foreground activates even before the focus is back.
    const SDL_Event events[] = {{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}},
                                {.type = SDL_APP_WILLENTERBACKGROUND},
                                {.type = SDL_APP_DIDENTERFOREGROUND},
                                {.type = SDL_APP_WILLENTERBACKGROUND},
                                {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}},
                                {.type = SDL_QUIT}};
    for (const SDL_Event& event : events)
        deliverInput(event, host.application(), 1);
    EXPECT_THAT(changes.types(), ElementsAre("deactivate", "activate", "deactivate", "activate"));
    EXPECT_TRUE(host.hasQuit());
}
