// Whether a window manager looks after the window's desktop. A bare X server (no window manager)
// answers no full-screen request: SDL then takes the display's size for the window's while the
// window keeps its own, and the picture is drawn larger than the window.
#pragma once

struct SDL_Window;

namespace fw {

// True unless the window is on an X server that no window manager runs on.
bool WindowManagerRuns(SDL_Window* window);

}  // namespace fw
