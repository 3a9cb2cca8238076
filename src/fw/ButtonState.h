// Pressed or released, for mouse buttons and gamepad buttons alike.
#pragma once

namespace fw {

enum class ButtonState : int { Released = 0, Pressed = 1 };

}  // namespace fw
