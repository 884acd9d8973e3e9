/*
 * Sorts SDL events by type and turns them into calls on the Application. Mouse positions are
 * scaled by the pixel density, whereas finger positions are fractions and are scaled by the
 * stage's size. The mouse uses a default pointer identity and each finger its own. Events that SDL
 * derives from the other device are dropped, so that one touch or click is not delivered twice.
 */
#include "platform/sdl/Input.h"

#include "platform/Application.h"
#include "platform/display/Stage.h"

#include <SDL.h>

namespace platform {

namespace {

/// Keys that SDL numbers in a row, and that have key codes in a row.
struct KeyRange {
    SDL_Keycode first;
    unsigned keyCode;
    int count = 1;
};

// SDLK_a with 65 and 26 covers the whole alphabet: SDLK_c lies 2 after the first and gives 67. The
// keypad's 0 has an entry of its own because SDL numbers it after the keypad's 9.
constexpr KeyRange KEYS[] = {
    {SDLK_BACKSPACE, 8},  {SDLK_TAB, 9},           {SDLK_RETURN, 13},
    {SDLK_KP_ENTER, 13},  {SDLK_LSHIFT, 16},       {SDLK_RSHIFT, 16},
    {SDLK_LCTRL, 17},     {SDLK_RCTRL, 17},        {SDLK_LALT, 18},
    {SDLK_RALT, 18},      {SDLK_PAUSE, 19},        {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, 27},    {SDLK_SPACE, 32},        {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},  {SDLK_END, 35},          {SDLK_HOME, 36},
    {SDLK_LEFT, 37},      {SDLK_UP, 38},           {SDLK_RIGHT, 39},
    {SDLK_DOWN, 40},      {SDLK_INSERT, 45},       {SDLK_DELETE, 46},
    {SDLK_0, 48, 10},     {SDLK_a, 65, 26},        {SDLK_KP_0, 96},
    {SDLK_KP_1, 97, 9},   {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109}, {SDLK_KP_PERIOD, 110},   {SDLK_KP_DIVIDE, 111},
    {SDLK_F1, 112, 12},   {SDLK_SEMICOLON, 186},   {SDLK_EQUALS, 187},
    {SDLK_COMMA, 188},    {SDLK_MINUS, 189},       {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191},    {SDLK_BACKQUOTE, 192},   {SDLK_LEFTBRACKET, 219, 3},
    {SDLK_QUOTE, 222},
};

std::optional<unsigned> keyCodeOf(const SDL_Keysym& key)
{
    for (const KeyRange& range : KEYS) {
        // The first comparison is needed because a key below the range gives a negative
        // difference, which would pass the second one.
        if (key.sym >= range.first && key.sym - range.first < range.count)
            return range.keyCode + (key.sym - range.first);
    }
    // On a layout without Latin letters, the letter keys go by their places.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return 'A' + (key.scancode - SDL_SCANCODE_A);
    // Reached by keys that neither the table nor the letter places cover; deliverKey() then drops
    // the event.
    return std::nullopt;
}

void deliverKey(const SDL_KeyboardEvent& event, Application& application)
{
    const std::optional<unsigned> keyCode = keyCodeOf(event.keysym);
    if (!keyCode)
        return;
    // Repeats of a held key are not filtered, so they arrive as further keyDown() calls.
    if (event.type == SDL_KEYDOWN)
        application.keyDown(*keyCode);
    else
        application.keyUp(*keyCode);
}

Point inPixels(int x, int y, double pixelDensity)
{
    return {x * pixelDensity, y * pixelDensity};
}

void deliverButton(const SDL_MouseButtonEvent& event, Application& application, double pixelDensity)
{
    // Touches repeated as mouse buttons are left to deliverFinger(), and buttons other than the
    // left one are ignored.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT)
        return;
    if (event.type == SDL_MOUSEBUTTONDOWN)
        application.pointerDown({}, inPixels(event.x, event.y, pixelDensity));
    else
        application.pointerUp({}, inPixels(event.x, event.y, pixelDensity));
}

void deliverFinger(const SDL_TouchFingerEvent& event, Application& application)
{
    // A touchpad's fingers are not on the screen, and move the mouse already.
    if (event.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT)
        return;
    const Stage& stage = application.stage();
    // SDL gives finger positions from 0 to 1, so 0.5 on a stage 800 wide becomes 400, and the
    // pixel density plays no part.
    const Point position{double{event.x} * stage.stageWidth(), double{event.y} * stage.stageHeight()};
    if (event.type == SDL_FINGERDOWN)
        application.pointerDown({event.fingerId}, position);
    else if (event.type == SDL_FINGERMOTION)
        application.pointerMove({event.fingerId}, position);
    else
        application.pointerUp({event.fingerId}, position);
}

void deliverWindowChange(const SDL_WindowEvent& event, Application& application)
{
    // Leaving the window concerns only the mouse. Gaining and losing focus share one call, whose
    // argument tells them apart.
    if (event.event == SDL_WINDOWEVENT_LEAVE)
        application.pointerLeave();
    else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_FOCUS_LOST)
        application.setActive(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
}

} // namespace

void deliverInput(const SDL_Event& event, Application& application, double pixelDensity)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // SDL can repeat a touch as a mouse event, under this number.
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            application.pointerMove({}, inPixels(event.motion.x, event.motion.y, pixelDensity));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        deliverButton(event.button, application, pixelDensity);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        deliverFinger(event.tfinger, application);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        deliverKey(event.key, application);
        break;
    // Typed text comes apart from the key events, already composed by the keyboard layout or input
    // method, so one key press can lead to both keyDown() and typeText().
    case SDL_TEXTINPUT:
        application.typeText(event.text.text);
        break;
    case SDL_WINDOWEVENT:
        deliverWindowChange(event.window, application);
        break;
    // Mobile systems report the switch between applications this way, and it is treated like a
    // change of focus.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        application.setActive(event.type == SDL_APP_DIDENTERFOREGROUND);
        break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        application.quit();
        break;
    default:
        break;
    }
}

} // namespace platform
