// One touch as the touch panel reports it in one frame.
#pragma once

#include "fw/Math.h"

namespace fw {

// Pressed in the first frame a touch is seen, Moved in every later frame it is held (whether it
// moved or not), Released once in the frame it lifts.
enum class TouchLocationState : int { Invalid = 0, Released = 1, Pressed = 2, Moved = 3 };

struct TouchLocation {
    // A number of its own for each touch, not the finger number of the event that made it.
    int Id = 0;
    Vector2 Position;
    TouchLocationState State = TouchLocationState::Invalid;
    // Made by the desktop's mouse standing in for a finger: menus take its taps, but it is no sign
    // that the player plays by touch.
    bool FromMouse = false;

    bool operator==(const TouchLocation&) const = default;
};

}  // namespace fw
