/*
 * Drives an Application frame by frame and plays the part of its window, sound output, clock and
 * store. Frames and input go from here into the application, while the Host overrides give it a
 * screen and take back the changed areas and the mixed samples. Presented pixels and samples pile
 * up until a take call empties them. With paintsIntoWindow, screen() hands out the window itself,
 * so that painting shows even without present().
 */
#include "support/TestHost.h"

#include "platform/audio/Sound.h"
#include "platform/object/Numbers.h"

#include <algorithm>
#include <cstring>
#include <utility>

using namespace platform;

namespace {

/// What new pixels of a window hold, as far as painting is concerned: a colour that nothing paints.
constexpr std::uint32_t UNPAINTED = 0xFFABCDEF;

} // namespace

// The application is the last member, so the others are already constructed when its constructor
// receives this host.
TestHost::TestHost(TestHostOptions options)
    : _options(std::move(options)), _randomState(_options.seed),
      _window(_options.paintsIntoWindow ? nullptr
                                        : make<BitmapData>(_options.width, _options.height, Transparency::OPAQUE)),
      _application(*this, _options.descriptor, _options.width, _options.height)
{
    // Room for a few seconds, so that a test of a frame's allocations does not count ours.
    _samples.reserve(std::size_t{4} * Sound::SAMPLE_RATE);
    if (_options.paintsIntoWindow)
        makeWindowPixels(_options.width, _options.height);
}

void TestHost::runFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        // The clock moves before the frame runs, so the frame sees its own time: at 50 frames a
        // second, 20 ms later than the one before.
        advanceClock(1000 / stage().frameRate());
        _application.frame();
    }
}

void TestHost::runSeconds(double seconds)
{
    // Rounded, not cut off: 0.29 seconds at 100 frames a second multiply to just under 29, which
    // would become 28 frames.
    runFrames(roundToInteger(seconds * stage().frameRate()));
}

void TestHost::resize(int width, int height)
{
    // As in a window, the pixels change before the stage hears of the new size.
    if (_options.paintsIntoWindow)
        makeWindowPixels(std::max(width, 1), std::max(height, 1));
    _application.resize(width, height);
}

void TestHost::click(Point position)
{
    mouseMove(position);
    mouseDown(position);
    mouseUp(position);
}

void TestHost::tap(Point position)
{
    touchDown(position);
    touchUp(position);
}

void TestHost::swipe(Point from, Point to, int moves)
{
    touchDown(from);
    // With 4 moves, the loop stops at a quarter, a half and three quarters of the way. The move
    // after it goes to the exact end, and happens even when moves is 1 or less.
    for (int move = 1; move < moves; ++move)
        touchMove(from + (to - from) * move / moves);
    touchMove(to);
    touchUp(to);
}

void TestHost::pressKey(unsigned keyCode)
{
    keyDown(keyCode);
    keyUp(keyCode);
}

void TestHost::queueRandom(const std::vector<double>& numbers)
{
    // The queue is stored backwards, because random() takes from its back. Queueing 0.1 and 0.2
    // stores 0.2, 0.1; queueing 0.3 later puts it in front, so that it comes out last.
    _queuedRandom.insert(_queuedRandom.begin(), numbers.rbegin(), numbers.rend());
}

bool TestHost::windowEqualsFullRepaint() const
{
    // Starts from the descriptor's stage colour, which is what the window must show wherever
    // nothing is drawn.
    BitmapData repainted(stage().stageWidth(), stage().stageHeight(), Transparency::OPAQUE,
                         _options.descriptor.stageColor);
    repainted.draw(stage());
    return samePixels(*_window, repainted);
}

long TestHost::takePresentedPixels()
{
    return std::exchange(_presentedPixels, 0);
}

std::vector<float> TestHost::takeSamples()
{
    return std::exchange(_samples, {});
}

Ref<BitmapData> TestHost::screen(int width, int height)
{
    if (_options.paintsIntoWindow)
        return _window;
    // The same bitmap is handed out while the size stays, so it still holds what was painted in
    // earlier frames.
    if (!_screen || _screen->width() != width || _screen->height() != height)
        _screen = make<BitmapData>(width, height, Transparency::OPAQUE);
    return _screen;
}

void TestHost::present(const BitmapData& screen, std::span<const PixelRect> changed)
{
    // A window of another size is replaced and loses its content; only the changed areas are
    // filled again below.
    if (_window->area() != screen.area())
        _window = make<BitmapData>(screen.width(), screen.height(), Transparency::OPAQUE);
    for (const PixelRect& area : changed) {
        // When the stage paints into the window, both are one bitmap and there is nothing to copy,
        // but the pixels still count as presented.
        if (&screen != _window.get())
            _window->copyPixels(screen, area.toRectangle(), area.toRectangle().topLeft());
        _presentedPixels += long{area.width()} * area.height();
    }
}

std::size_t TestHost::samplesWanted()
{
    return roundToInteger(Sound::SAMPLE_RATE / stage().frameRate());
}

void TestHost::playSamples(std::span<const float> samples)
{
    _samples.insert(_samples.end(), samples.begin(), samples.end());
}

double TestHost::now()
{
    // The fraction stays in _now, so the parts of a millisecond still add up over the frames.
    return std::floor(_now);
}

double TestHost::random()
{
    // Queued numbers leave _randomState alone, so the seeded sequence goes on afterwards where it
    // stopped.
    if (!_queuedRandom.empty()) {
        const double next = _queuedRandom.back();
        _queuedRandom.pop_back();
        return next;
    }
    // A linear congruential generator, of which only the strong upper bits are used.
    _randomState = _randomState * 6364136223846793005U + 1442695040888963407U;
    // The shift leaves 48 bits, which a double holds exactly, and the scaling by 2 to the power of
    // -48 brings them into the range from 0 up to, but not including, 1.
    return std::ldexp(static_cast<double>(_randomState >> 16), -48);
}

std::string TestHost::storeFolder()
{
    // The folder is made at the first request and its path kept in the options, so later calls
    // return the same one. _ownFolder is declared before the application and so outlives it.
    if (_options.storeFolder.empty())
        _options.storeFolder = _ownFolder.emplace().path();
    return _options.storeFolder;
}

void TestHost::reportError(const std::exception&)
{
    // Throws the exception being handled on with its full type. This works only during the
    // handling of an exception; outside of it, a bare throw ends the program.
    throw;
}

void TestHost::makeWindowPixels(int width, int height)
{
    // The old bitmap was made over the buffer that assign() may now reallocate, so it is let go
    // first.
    _window = nullptr;
    // The leading factor makes the product a std::size_t, so that large sizes do not overflow an
    // int.
    _windowPixels.assign(std::size_t{1} * width * height, UNPAINTED);
    _window = make<BitmapData>(std::span(_windowPixels), width, height);
}

bool samePixels(const BitmapData& first, const BitmapData& second)
{
    if (first.area() != second.area() || first.transparent() != second.transparent())
        return false;
    const auto pixels = first.pixels();
    // An empty span may hold a null pointer, which memcmp must not get.
    if (pixels.empty() || std::memcmp(pixels.data(), second.pixels().data(), pixels.size_bytes()) == 0)
        return true;
    const auto sameColor = [](std::uint32_t one, std::uint32_t other) { return ((one ^ other) & 0xFFFFFF) == 0; };
    // In opaque bitmaps the top byte does not count, so 0xFF333333 equals 0x00333333. Transparent
    // ones must match in every bit.
    return !first.transparent() && std::ranges::equal(pixels, second.pixels(), sameColor);
}
