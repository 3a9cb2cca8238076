// The keyboard service: the state taken at the start of the current frame.
#pragma once

#include "fw/KeyboardState.h"

namespace fw {

class Keyboard {
public:
    // The same value for every call within one frame (taken by input::NewFrame).
    static KeyboardState GetState();

    // Framework internal (fw::input): live key events and the per-frame snapshot. A key pressed
    // and released between two frames still shows as down for one frame, so quick taps are seen.
    static void KeyEvent(Keys key, bool down);
    // Whether the key is down now, between snapshots (for the window's own key combinations).
    static bool IsDownNow(Keys key);
    static void TakeSnapshot();
    static void Reset();
};

}  // namespace fw
