/*
 * Opens the window and brings the stage's pixels onto it. startVideo() has to come first, as it
 * sets the hints and the driver that the constructor relies on. In each painting, screen() hands
 * out a bitmap, either directly over the window surface's memory or separate from it, and show()
 * then copies if necessary and presents the changed areas. Both sides share _screen and
 * _screenPixels, and watchEvent() drops the bitmap when SDL reports a new size or an exposure.
 */
#include "platform/sdl/Window.h"

#include "platform/ApplicationDescriptor.h"
#include "platform/drawing/BitmapData.h"
#include "platform/object/Error.h"
#include "platform/object/Numbers.h"

#include <SDL.h>
#include <algorithm>

namespace platform {

namespace {

constexpr int TITLE_BAR_HEIGHT = 40;

// Falls back to the plain design size when SDL cannot tell the usable area of the first display.
Window::Size firstSize(const ApplicationDescriptor& descriptor)
{
    const Window::Size design{descriptor.designWidth, descriptor.designHeight};
    SDL_Rect desktop;
    return SDL_GetDisplayUsableBounds(0, &desktop) == 0 ? Window::fit(design, {desktop.w, desktop.h}) : design;
}

/// Whether the stage can paint straight into the pixels of the window, as into a screen of that size.
bool takesPainting(const SDL_Surface& surface, int width, int height)
{
    // The pitch must equal the bare row length, because the bitmap made over these pixels is given
    // just a width and a height and has no way to skip padding at the end of a row.
    return surface.format->format == SDL_PIXELFORMAT_XRGB8888 && !SDL_MUSTLOCK(&surface) && surface.w == width &&
           surface.h == height && surface.pitch == width * surface.format->BytesPerPixel;
}

void copyArea(const BitmapData& screen, SDL_Surface& surface, const PixelRect& area)
{
    // Source offsets count pixels and target offsets count bytes, as the surface may have another
    // pixel size and padded rows. On a screen 800 wide, an area at left 10, top 2 starts at source
    // index 2 * 800 + 10 = 1610. The area must lie within both images, which show() ensures for
    // the surface by clipping.
    const std::uint32_t* source = &screen.pixels()[static_cast<std::size_t>(area.top) * screen.width() + area.left];
    auto* target = static_cast<std::byte*>(surface.pixels) + std::ptrdiff_t{area.top} * surface.pitch +
                   std::ptrdiff_t{area.left} * surface.format->BytesPerPixel;
    SDL_ConvertPixels(area.width(), area.height(), SDL_PIXELFORMAT_XRGB8888, source,
                      screen.width() * static_cast<int>(sizeof *source), surface.format->format, target, surface.pitch);
}

} // namespace

void Window::startVideo()
{
    // Hints are set ahead of the video start so that they already hold when the driver and the
    // window come up. With this one, a touch does not also arrive as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error(std::string("There is no display (") + SDL_GetError() + ")");

    // Where there is no display, SDL quietly picks a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        // Undoes the successful start above, since the caller gets an exception and no window
        // whose end could do it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("There is no display");
    }

    // X11 takes just the changed areas, where a texture would be presented whole every time.
    if (driver == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Window::Window(const ApplicationDescriptor& descriptor)
{
    const Size size = firstSize(descriptor);
    _window = SDL_CreateWindow(descriptor.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                               size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window || !SDL_GetWindowSurface(_window))
        throw Error(std::string("The window cannot be opened (") + SDL_GetError() + ")");
    _hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    // SDL keeps this raw pointer until the destructor takes the watch off, so the object must stay
    // at one address; that is why copying is deleted.
    SDL_AddEventWatch(&Window::watchEvent, this);
}

Window::~Window()
{
    // The watch goes first, so that events sent while the window is being destroyed no longer
    // reach this object.
    SDL_DelEventWatch(&Window::watchEvent, this);
    SDL_FreeCursor(_hand);
    SDL_DestroyWindow(_window);
}

Window::Size Window::fit(Size design, Size desktop)
{
    // The tightest of the three limits wins, and 1.0 keeps the design from being enlarged. A
    // design of 800 x 600 on a desktop of 1000 x 490 gives 1.25 and (490 - 40) / 600 = 0.75, hence
    // 600 x 450. The lower bound of 1 keeps a very small desktop from yielding an empty window.
    const double scale = std::min({1.0, static_cast<double>(desktop.width) / design.width,
                                   static_cast<double>(desktop.height - TITLE_BAR_HEIGHT) / design.height});
    return {std::max(roundToInteger(design.width * scale), 1), std::max(roundToInteger(design.height * scale), 1)};
}

Window::Size Window::pixelSize() const
{
    // Not from the surface: asking for that after a resize frees the pixels that the screen may still paint into.
    Size size;
    SDL_GetWindowSizeInPixels(_window, &size.width, &size.height);
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

double Window::pixelDensity() const
{
    // A window 800 units wide with 1600 pixels across has a density of 2.0. The bound of 1
    // prevents a division by zero.
    int width = 0;
    SDL_GetWindowSize(_window, &width, nullptr);
    return static_cast<double>(pixelSize().width) / std::max(width, 1);
}

Ref<BitmapData> Window::screen(int width, int height)
{
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    void* pixels = surface && takesPainting(*surface, width, height) ? surface->pixels : nullptr;
    // The bitmap is reused only while size and address both match. For a separate bitmap both
    // pointers are null, so it too lives on until the size changes, the surface becomes paintable
    // or watchEvent() drops it.
    if (_screen && _screen->width() == width && _screen->height() == height && pixels == _screenPixels)
        return _screen;

    _screenPixels = pixels;
    // Starting the product with a std::size_t makes it a wide multiplication, where int times int
    // could overflow.
    const std::span<std::uint32_t> inPlace(static_cast<std::uint32_t*>(pixels),
                                           pixels ? std::size_t{1} * width * height : 0);
    _screen = pixels ? make<BitmapData>(inPlace, width, height) : make<BitmapData>(width, height, Transparency::OPAQUE);
    return _screen;
}

void Window::show(const BitmapData& screen, std::span<const PixelRect> areas)
{
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (!surface)
        return;
    // Equal addresses mean that the stage has painted into the surface itself, so presenting is
    // enough and a copy would be wasted.
    const bool paintedInPlace = screen.pixels().data() == surface->pixels;
    _shownAreas.clear();
    for (const PixelRect& changed : areas) {
        // The window may have shrunk since the stage last heard of it.
        const PixelRect area = changed.intersected({0, 0, surface->w, surface->h});
        if (area.empty())
            continue;
        if (!paintedInPlace)
            copyArea(screen, *surface, area);
        _shownAreas.push_back({area.left, area.top, area.width(), area.height()});
    }
    SDL_UpdateWindowSurfaceRects(_window, _shownAreas.data(), static_cast<int>(_shownAreas.size()));
}

int Window::watchEvent(void* window, SDL_Event* event)
{
    auto& self = *static_cast<Window*>(window);
    // The type is tested first, so _screen is touched only for events of this window. Dropping the
    // reference here makes the next screen() build a new bitmap, even if size and address come out
    // the same.
    if (event->type == SDL_WINDOWEVENT && event->window.windowID == SDL_GetWindowID(self._window) &&
        (event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event->window.event == SDL_WINDOWEVENT_EXPOSED))
        self._screen = nullptr;
    return 0;
}

void Window::setPointerLook(PointerLook look)
{
    // For HIDDEN the default cursor is set as well and then switched off, so the hand does not
    // linger behind it.
    SDL_SetCursor(look == PointerLook::HAND ? _hand : SDL_GetDefaultCursor());
    SDL_ShowCursor(look == PointerLook::HIDDEN ? SDL_DISABLE : SDL_ENABLE);
}

void Window::setTakesTyping(bool takesTyping)
{
    // Compares with SDL's own state instead of a remembered flag, so repeated calls do not restart
    // text input.
    if (takesTyping == (SDL_IsTextInputActive() == SDL_TRUE))
        return;
    if (takesTyping)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

} // namespace platform
