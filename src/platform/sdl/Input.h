#pragma once

union SDL_Event;

namespace platform {

class Application;

/// Passes on what an event says of the mouse, the fingers, the keys, the focus or quitting. The density is the
/// number of pixels to one unit of the mouse's coordinates.
void deliverInput(const SDL_Event& event, Application& application, double pixelDensity);

} // namespace platform
