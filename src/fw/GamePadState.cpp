#include "fw/GamePadState.h"

#include <cmath>

namespace fw {

namespace {

ButtonState Bs(bool down) { return down ? ButtonState::Pressed : ButtonState::Released; }
bool Down(ButtonState s) { return s == ButtonState::Pressed; }

Vector2 ClampStick(Vector2 v) {
    float len = v.Length();
    if (std::isnan(len)) return {};  // bad input: centred
    if (len > 1.0f) v /= len;
    return v;
}

float ClampTrigger(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

}  // namespace

GamePadState GamePadState::Make(bool connected, ::fw::Buttons pressed, Vector2 leftStick, Vector2 rightStick,
                                float leftTrigger, float rightTrigger) {
    GamePadState s;
    s.IsConnected = connected;
    auto has = [pressed](::fw::Buttons b) { return HasFlag(pressed, b); };
    s.Buttons.A = Bs(has(::fw::Buttons::A));
    s.Buttons.B = Bs(has(::fw::Buttons::B));
    s.Buttons.X = Bs(has(::fw::Buttons::X));
    s.Buttons.Y = Bs(has(::fw::Buttons::Y));
    s.Buttons.Back = Bs(has(::fw::Buttons::Back));
    s.Buttons.Start = Bs(has(::fw::Buttons::Start));
    s.Buttons.BigButton = Bs(has(::fw::Buttons::BigButton));
    s.Buttons.LeftShoulder = Bs(has(::fw::Buttons::LeftShoulder));
    s.Buttons.RightShoulder = Bs(has(::fw::Buttons::RightShoulder));
    s.Buttons.LeftStick = Bs(has(::fw::Buttons::LeftStick));
    s.Buttons.RightStick = Bs(has(::fw::Buttons::RightStick));
    s.DPad.Up = Bs(has(::fw::Buttons::DPadUp));
    s.DPad.Down = Bs(has(::fw::Buttons::DPadDown));
    s.DPad.Left = Bs(has(::fw::Buttons::DPadLeft));
    s.DPad.Right = Bs(has(::fw::Buttons::DPadRight));
    s.ThumbSticks.Left = ClampStick(leftStick);
    s.ThumbSticks.Right = ClampStick(rightStick);
    s.Triggers.Left = has(::fw::Buttons::LeftTrigger) ? 1.0f : ClampTrigger(leftTrigger);
    s.Triggers.Right = has(::fw::Buttons::RightTrigger) ? 1.0f : ClampTrigger(rightTrigger);
    return s;
}

::fw::Buttons GamePadState::PressedButtons() const {
    using B = ::fw::Buttons;
    B out = B::None;
    auto add = [&out](bool down, B b) {
        if (down) out |= b;
    };
    add(Down(Buttons.A), B::A);
    add(Down(Buttons.B), B::B);
    add(Down(Buttons.X), B::X);
    add(Down(Buttons.Y), B::Y);
    add(Down(Buttons.Back), B::Back);
    add(Down(Buttons.Start), B::Start);
    add(Down(Buttons.BigButton), B::BigButton);
    add(Down(Buttons.LeftShoulder), B::LeftShoulder);
    add(Down(Buttons.RightShoulder), B::RightShoulder);
    add(Down(Buttons.LeftStick), B::LeftStick);
    add(Down(Buttons.RightStick), B::RightStick);
    add(Down(DPad.Up), B::DPadUp);
    add(Down(DPad.Down), B::DPadDown);
    add(Down(DPad.Left), B::DPadLeft);
    add(Down(DPad.Right), B::DPadRight);
    add(Triggers.Left > ButtonThreshold, B::LeftTrigger);
    add(Triggers.Right > ButtonThreshold, B::RightTrigger);
    const Vector2 l = ThumbSticks.Left, r = ThumbSticks.Right;
    add(l.X < -ButtonThreshold, B::LeftThumbstickLeft);
    add(l.X > ButtonThreshold, B::LeftThumbstickRight);
    add(l.Y > ButtonThreshold, B::LeftThumbstickUp);
    add(l.Y < -ButtonThreshold, B::LeftThumbstickDown);
    add(r.X < -ButtonThreshold, B::RightThumbstickLeft);
    add(r.X > ButtonThreshold, B::RightThumbstickRight);
    add(r.Y > ButtonThreshold, B::RightThumbstickUp);
    add(r.Y < -ButtonThreshold, B::RightThumbstickDown);
    return out;
}

bool GamePadState::IsButtonDown(::fw::Buttons buttons) const {
    return buttons != ::fw::Buttons::None && (PressedButtons() & buttons) == buttons;
}

bool GamePadState::IsButtonUp(::fw::Buttons buttons) const {
    return (PressedButtons() & buttons) == ::fw::Buttons::None;
}

}  // namespace fw
