// The extended gamepad profile of a hardware controller, in the shape the iOS GameController
// framework gives it: pressed states and values of its buttons, d-pad and thumbsticks. The
// values are live: they change as the controller reports, so readers copy what they need.
#pragma once

#include <memory>

namespace fw {

class GameController;

struct ControllerButtonInput {
    bool IsPressed = false;
    float Value = 0.0f;  // 0..1
};

struct ControllerAxisInput {
    float Value = 0.0f;  // -1..1
};

// A d-pad or a thumbstick: four directions and two axes, X right positive, Y up positive.
struct ControllerDirectionPad {
    ControllerButtonInput Up;
    ControllerButtonInput Down;
    ControllerButtonInput Left;
    ControllerButtonInput Right;
    ControllerAxisInput XAxis;
    ControllerAxisInput YAxis;
};

struct ExtendedGamepad {
    ControllerButtonInput ButtonA;
    ControllerButtonInput ButtonB;
    ControllerButtonInput ButtonX;
    ControllerButtonInput ButtonY;
    ControllerButtonInput LeftShoulder;
    ControllerButtonInput RightShoulder;
    ControllerButtonInput LeftTrigger;
    ControllerButtonInput RightTrigger;
    ControllerButtonInput ButtonMenu;     // start
    ControllerButtonInput ButtonOptions;  // back / select
    ControllerButtonInput ButtonHome;     // guide
    ControllerButtonInput LeftThumbstickButton;
    ControllerButtonInput RightThumbstickButton;
    ControllerDirectionPad DPad;
    ControllerDirectionPad LeftThumbstick;
    ControllerDirectionPad RightThumbstick;

    // The controller this profile belongs to; empty once that controller is gone.
    std::weak_ptr<GameController> Controller;
};

}  // namespace fw
