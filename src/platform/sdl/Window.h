#pragma once

#include "platform/Host.h"

#include <vector>

struct SDL_Cursor;
struct SDL_Rect;
struct SDL_Window;
union SDL_Event;

namespace platform {

struct ApplicationDescriptor;

/// The program's window, resizeable and at the display's full pixel density.
class Window {
public:
    struct Size {
        int width = 0;
        int height = 0;

        bool operator==(const Size&) const = default;
    };

    /// Throws when there is no display to show a window on, or only one that shows nothing.
    static void startVideo();

    /// Needs the video started.
    explicit Window(const ApplicationDescriptor& descriptor);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The design size, shrunk in proportion where the desktop has no room for it and a title bar.
    static Size fit(Size design, Size desktop);

    Size pixelSize() const;

    /// Pixels to one unit of the mouse's coordinates.
    double pixelDensity() const;

    /// The window's own pixels while they have the size and the format of the stage's screen, else a screen that
    /// show() copies from. The window lets go of it as soon as SDL reports an exposure, after which all of it must be
    /// shown again, or a resize, after which SDL makes its pixels anew the next time it is asked for them, even at the
    /// same size and address. So hold it no longer than a painting and its showing.
    Ref<BitmapData> screen(int width, int height);

    void show(const BitmapData& screen, std::span<const PixelRect> areas);
    void setPointerLook(PointerLook look);

    /// While this is off, no input method gets between the keys and the game.
    void setTakesTyping(bool takesTyping);

private:
    /// Called by SDL as it queues an event, before anything that was queued ahead of it can paint; for events of
    /// other kinds than the window's, maybe on another thread.
    static int watchEvent(void* window, SDL_Event* event);

    SDL_Window* _window = nullptr;
    SDL_Cursor* _hand = nullptr;
    Ref<BitmapData> _screen;
    /// Where the screen paints in place; null for a screen of its own.
    void* _screenPixels = nullptr;
    std::vector<SDL_Rect> _shownAreas;
};

} // namespace platform
