#pragma once

#include "platform/Application.h"
#include "platform/display/Stage.h"
#include "platform/drawing/BitmapData.h"
#include "support/TemporaryFolder.h"

#include <cstdint>
#include <vector>

struct TestHostOptions {
    int width = 480;
    int height = 800;
    std::uint64_t seed = 1;
    /// Empty for a temporary folder of the host's own.
    std::string storeFolder;
    /// As in the game's own window, the stage paints straight into the window: what it paints shows, presented or
    /// not, and a resize makes the window's pixels anew where the old ones were, as far as they fit. Else it paints
    /// into a screen of its own, and the window gets only what was presented.
    bool paintsIntoWindow = false;
    platform::ApplicationDescriptor descriptor{
        .designWidth = 480, .designHeight = 800, .frameRate = 60, .stageColor = 0x333333};
};

/// Runs an Application without a window, frame by frame, with a seeded random generator and a clock of its own.
/// An error that escapes a handler is thrown on, out of the call that caused it.
class TestHost final : public platform::Host {
public:
    using Point = platform::Point;

    explicit TestHost(TestHostOptions options = {});

    platform::Application& application() { return _application; }
    platform::Stage& stage() const { return _application.stage(); }
    platform::Container& root() const { return _application.root(); }

    void start(void (*main)()) { _application.start(main); }
    void runFrames(int count = 1);
    void runSeconds(double seconds);
    void resize(int width, int height);
    void loseFocus() { _application.setActive(false); }
    void gainFocus() { _application.setActive(true); }

    /// Input takes no time: no frame runs between the steps of a click, a tap or a drag.
    void mouseMove(Point position) { _application.pointerMove({}, position); }
    void mouseDown(Point position) { _application.pointerDown({}, position); }
    void mouseUp(Point position) { _application.pointerUp({}, position); }
    void mouseLeave() { _application.pointerLeave(); }
    void click(Point position);
    void touchDown(Point position, int finger = 0) { _application.pointerDown({finger}, position); }
    void touchMove(Point position, int finger = 0) { _application.pointerMove({finger}, position); }
    void touchUp(Point position, int finger = 0) { _application.pointerUp({finger}, position); }
    void tap(Point position);
    void tap(const platform::DisplayObject& object) { tap(centerOf(object)); }
    void swipe(Point from, Point to, int moves = 1);
    Point centerOf(const platform::DisplayObject& object) const { return object.getBounds(stage()).center(); }

    void keyDown(unsigned keyCode) { _application.keyDown(keyCode); }
    void keyUp(unsigned keyCode) { _application.keyUp(keyCode); }
    void pressKey(unsigned keyCode);
    void typeText(std::string_view text) { _application.typeText(text); }

    /// The clock also moves by one frame's time with every frame.
    void advanceClock(double milliseconds) { _now += milliseconds; }

    /// These numbers come out of random() next, in their order.
    void queueRandom(const std::vector<double>& numbers);

    /// What a player would see: only what was presented ever gets here.
    const platform::BitmapData& window() const { return *_window; }
    std::uint32_t colorAt(int x, int y) const { return _window->getPixel(x, y) & 0xFFFFFF; }
    void saveScreenshot(const std::string& path) const { _window->writePng(path); }

    /// Whether the window shows just what painting the whole stage afresh would.
    bool windowEqualsFullRepaint() const;

    /// The number of pixels presented since the last call.
    long takePresentedPixels();

    /// What was mixed since the last call: a frame's worth for each frame in which a sound played.
    std::vector<float> takeSamples();

    platform::PointerLook pointerLook() const { return _pointerLook; }
    const std::vector<std::string>& openedLinks() const { return _openedLinks; }
    bool hasQuit() const { return _hasQuit; }

    platform::Ref<platform::BitmapData> screen(int width, int height) override;
    void present(const platform::BitmapData& screen, std::span<const platform::PixelRect> changed) override;
    void setPointerLook(platform::PointerLook look) override { _pointerLook = look; }
    std::size_t samplesWanted() override;
    void playSamples(std::span<const float> samples) override;
    double now() override;
    double random() override;
    std::string storeFolder() override;
    std::string systemDescription() override { return "test host"; }
    void openLink(const std::string& address) override { _openedLinks.push_back(address); }
    void quit() override { _hasQuit = true; }
    void reportError(const std::exception& error) override;

private:
    void makeWindowPixels(int width, int height);

    TestHostOptions _options;
    std::optional<TemporaryFolder> _ownFolder;
    std::uint64_t _randomState;
    std::vector<double> _queuedRandom;
    double _now = 1'700'000'000'000;
    platform::Ref<platform::BitmapData> _screen;
    /// Where the stage paints into the window.
    std::vector<std::uint32_t> _windowPixels;
    platform::Ref<platform::BitmapData> _window;
    long _presentedPixels = 0;
    std::vector<float> _samples;
    platform::PointerLook _pointerLook = platform::PointerLook::ARROW;
    std::vector<std::string> _openedLinks;
    bool _hasQuit = false;
    platform::Application _application;
};

/// Whether two bitmaps have the same size and the same colours.
bool samePixels(const platform::BitmapData& first, const platform::BitmapData& second);
