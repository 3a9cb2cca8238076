// The state of a gamepad at one moment: buttons, d-pad, two thumbsticks, two triggers.
#pragma once

#include "fw/ButtonState.h"
#include "fw/Buttons.h"
#include "fw/Math.h"

namespace fw {

struct GamePadButtons {
    ButtonState A = ButtonState::Released;
    ButtonState B = ButtonState::Released;
    ButtonState Back = ButtonState::Released;
    ButtonState BigButton = ButtonState::Released;
    ButtonState LeftShoulder = ButtonState::Released;
    ButtonState LeftStick = ButtonState::Released;
    ButtonState RightShoulder = ButtonState::Released;
    ButtonState RightStick = ButtonState::Released;
    ButtonState Start = ButtonState::Released;
    ButtonState X = ButtonState::Released;
    ButtonState Y = ButtonState::Released;
    bool operator==(const GamePadButtons&) const = default;
};

struct GamePadDPad {
    ButtonState Up = ButtonState::Released;
    ButtonState Down = ButtonState::Released;
    ButtonState Left = ButtonState::Released;
    ButtonState Right = ButtonState::Released;
    bool operator==(const GamePadDPad&) const = default;
};

// X to the right, Y upward, each component in -1..1.
struct GamePadThumbSticks {
    Vector2 Left;
    Vector2 Right;
    bool operator==(const GamePadThumbSticks&) const = default;
};

// 0..1.
struct GamePadTriggers {
    float Left = 0.0f;
    float Right = 0.0f;
    bool operator==(const GamePadTriggers&) const = default;
};

struct GamePadState {
    // A trigger or stick direction counts as a pressed button beyond this.
    static constexpr float ButtonThreshold = 0.5f;

    bool IsConnected = false;
    GamePadButtons Buttons;
    GamePadDPad DPad;
    GamePadThumbSticks ThumbSticks;
    GamePadTriggers Triggers;

    // Builds a state from pressed flags (d-pad flags fill DPad, trigger flags a full trigger) and
    // analogue values; sticks are clamped to length 1 and triggers to 0..1.
    static GamePadState Make(bool connected, ::fw::Buttons pressed, Vector2 leftStick = {}, Vector2 rightStick = {},
                             float leftTrigger = 0.0f, float rightTrigger = 0.0f);

    // Every button of the state as flags, sticks and triggers beyond ButtonThreshold included.
    ::fw::Buttons PressedButtons() const;
    // True when all of the given buttons are down.
    bool IsButtonDown(::fw::Buttons buttons) const;
    // True when all of the given buttons are up.
    bool IsButtonUp(::fw::Buttons buttons) const;

    bool operator==(const GamePadState&) const = default;
};

}  // namespace fw
