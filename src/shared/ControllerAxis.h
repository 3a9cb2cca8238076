// One axis value of a hardware controller's stick or d-pad, as read in one frame.
#pragma once

namespace game {

class ControllerAxis {
public:
    ControllerAxis() = default;
    explicit ControllerAxis(float value) : Value(value) {}

    float Value = 0.0f;
};

}  // namespace game
