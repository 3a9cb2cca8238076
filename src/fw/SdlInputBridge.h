// Framework internal: turns SDL events into fw::input events. Keys go by the key's meaning in
// the current layout (SDL key code), falling back to its position (scan code); mouse and finger
// positions go through the loop's window-to-back-buffer mapping; game controllers are opened as
// they are plugged in (the loop must have initialised SDL's game-controller subsystem).
#pragma once

#include <functional>

#include <SDL.h>

#include "fw/Keys.h"
#include "fw/Math.h"

namespace fw {

// Window coordinates (as SDL reports mouse positions) to back-buffer pixels.
using WindowToBackBuffer = std::function<Vector2(Vector2)>;

class SdlInputBridge {
public:
    // On the desktop the left mouse button also acts as a finger (finger 0), so touch menus work
    // without a touch screen; its touches are marked as the mouse's (TouchLocation::FromMouse).
    static inline bool MouseAsTouch = true;

    // Starts SDL's game-controller subsystem, after which SDL reports the controllers already
    // plugged in and those plugged in later. False (and a log line) when it cannot start; the
    // game then runs without hardware controllers.
    static bool Start();
    static void Process(const SDL_Event& event, const WindowToBackBuffer& mapping);
    // Keys::None for keys the game has no code for.
    static Keys KeyFromSdl(SDL_Keycode sym, SDL_Scancode scancode);
    // Closes the controllers it opened, forgets finger numbers and stops what Start started.
    static void Shutdown();
};

// The loop's entry point: the same as SdlInputBridge::Process.
void ProcessSdlEvent(const SDL_Event& event, const WindowToBackBuffer& mapping);

}  // namespace fw
