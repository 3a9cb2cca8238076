// The mouse at one moment: position in back-buffer pixels, wheel total and three buttons.
#pragma once

#include "fw/ButtonState.h"

namespace fw {

struct MouseState {
    int X = 0;
    int Y = 0;
    // Running total of wheel movement, 120 per notch, up positive.
    int ScrollWheelValue = 0;
    ButtonState LeftButton = ButtonState::Released;
    ButtonState MiddleButton = ButtonState::Released;
    ButtonState RightButton = ButtonState::Released;

    bool operator==(const MouseState&) const = default;
};

}  // namespace fw
