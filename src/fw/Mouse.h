// The mouse service: the state taken at the start of the current frame.
#pragma once

#include "fw/MouseState.h"

namespace fw {

// Button numbers of the injection calls.
enum class MouseButton : int { Left = 0, Right = 1, Middle = 2 };

class Mouse {
public:
    // The same value for every call within one frame (taken by input::NewFrame).
    static MouseState GetState();

    // The system's pointer over the window: shown unless the game hides it (in play while keys or
    // a controller are used). Kept without a window too, and given to the window when there is one.
    static void SetPointerVisible(bool visible);
    static bool PointerVisible();

    // Framework internal (fw::input). A click shorter than a frame still shows as pressed for one
    // frame. Wheel deltas add up; the total wraps rather than overflowing.
    static void Move(int x, int y);
    static void Button(MouseButton button, bool down);
    static void Wheel(int delta);
    static void TakeSnapshot();
    // Everything back to the start, the pointer shown.
    static void Reset();
};

}  // namespace fw
