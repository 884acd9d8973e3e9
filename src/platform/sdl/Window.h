#pragma once

#include "platform/Host.h"

#include <vector>

struct SDL_Cursor;
struct SDL_Rect;
struct SDL_Window;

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

    /// Throws when there is no display to show it on.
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
    /// show() copies from. Call it again after anything that may have resized the window.
    Ref<BitmapData> screen(int width, int height);

    /// The next screen is a new one: SDL may have made the window's pixels anew, even at the same size.
    void forgetScreen() { _screen = nullptr; }

    void show(const BitmapData& screen, std::span<const PixelRect> areas);
    void setPointerLook(PointerLook look);

    /// While this is off, no input method gets between the keys and the game.
    void setTakesTyping(bool takesTyping);

private:
    SDL_Window* _window = nullptr;
    SDL_Cursor* _hand = nullptr;
    Ref<BitmapData> _screen;
    /// Where the screen paints in place; null for a screen of its own.
    void* _screenPixels = nullptr;
    std::vector<SDL_Rect> _shownAreas;
};

} // namespace platform
