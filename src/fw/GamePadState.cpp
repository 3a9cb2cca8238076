/*
 * Converts between two forms of gamepad input: button flags with raw analogue values, and a state
 * with separate fields. Make limits the analogue values and fills the fields; PressedButtons goes
 * the other way, turning sticks and triggers into flags by threshold. IsButtonDown and IsButtonUp
 * both test those computed flags, so a stick direction can be queried like a button. Nothing is
 * cached: a query rebuilds the flags from the fields.
 */
#include "fw/GamePadState.h"

#include <cmath>

namespace fw {

namespace {
namespace pad {

ButtonState Bs(bool down) { return down ? ButtonState::Pressed : ButtonState::Released; }
bool Down(ButtonState s) { return s == ButtonState::Pressed; }

// Scales a vector longer than 1 down to length 1 and keeps its direction: (3, 4) has length 5 and
// becomes (0.6, 0.8). Shorter vectors pass unchanged.
Vector2 ClampStick(Vector2 v) {
    float len = v.Length();
    if (std::isnan(len)) return {};  // bad input: centred
    if (len > 1.0f) v /= len;
    return v;
}

// A NaN fails the first comparison and so gives 0.
float ClampTrigger(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

}  // namespace pad
}  // namespace

GamePadState GamePadState::Make(bool connected, ::fw::Buttons pressed, Vector2 leftStick, Vector2 rightStick,
                                float leftTrigger, float rightTrigger) {
    GamePadState s;
    s.IsConnected = connected;
    auto has = [pressed](::fw::Buttons b) { return HasFlag(pressed, b); };
    s.Buttons.A = pad::Bs(has(::fw::Buttons::A));
    s.Buttons.B = pad::Bs(has(::fw::Buttons::B));
    s.Buttons.X = pad::Bs(has(::fw::Buttons::X));
    s.Buttons.Y = pad::Bs(has(::fw::Buttons::Y));
    s.Buttons.Back = pad::Bs(has(::fw::Buttons::Back));
    s.Buttons.Start = pad::Bs(has(::fw::Buttons::Start));
    s.Buttons.BigButton = pad::Bs(has(::fw::Buttons::BigButton));
    s.Buttons.LeftShoulder = pad::Bs(has(::fw::Buttons::LeftShoulder));
    s.Buttons.RightShoulder = pad::Bs(has(::fw::Buttons::RightShoulder));
    s.Buttons.LeftStick = pad::Bs(has(::fw::Buttons::LeftStick));
    s.Buttons.RightStick = pad::Bs(has(::fw::Buttons::RightStick));
    s.DPad.Up = pad::Bs(has(::fw::Buttons::DPadUp));
    s.DPad.Down = pad::Bs(has(::fw::Buttons::DPadDown));
    s.DPad.Left = pad::Bs(has(::fw::Buttons::DPadLeft));
    s.DPad.Right = pad::Bs(has(::fw::Buttons::DPadRight));
    s.ThumbSticks.Left = pad::ClampStick(leftStick);
    s.ThumbSticks.Right = pad::ClampStick(rightStick);
    // A trigger flag wins over the analogue value: the flag with 0.3 still gives 1.
    s.Triggers.Left = has(::fw::Buttons::LeftTrigger) ? 1.0f : pad::ClampTrigger(leftTrigger);
    s.Triggers.Right = has(::fw::Buttons::RightTrigger) ? 1.0f : pad::ClampTrigger(rightTrigger);
    return s;
}

::fw::Buttons GamePadState::PressedButtons() const {
    using B = ::fw::Buttons;
    B out = B::None;
    auto add = [&out](bool down, B b) {
        if (down) out |= b;
    };
    add(pad::Down(Buttons.A), B::A);
    add(pad::Down(Buttons.B), B::B);
    add(pad::Down(Buttons.X), B::X);
    add(pad::Down(Buttons.Y), B::Y);
    add(pad::Down(Buttons.Back), B::Back);
    add(pad::Down(Buttons.Start), B::Start);
    add(pad::Down(Buttons.BigButton), B::BigButton);
    add(pad::Down(Buttons.LeftShoulder), B::LeftShoulder);
    add(pad::Down(Buttons.RightShoulder), B::RightShoulder);
    add(pad::Down(Buttons.LeftStick), B::LeftStick);
    add(pad::Down(Buttons.RightStick), B::RightStick);
    add(pad::Down(DPad.Up), B::DPadUp);
    add(pad::Down(DPad.Down), B::DPadDown);
    add(pad::Down(DPad.Left), B::DPadLeft);
    add(pad::Down(DPad.Right), B::DPadRight);
    // The comparisons are strict, so a trigger at exactly 0.5 adds no flag.
    add(Triggers.Left > ButtonThreshold, B::LeftTrigger);
    add(Triggers.Right > ButtonThreshold, B::RightTrigger);
    const Vector2 l = ThumbSticks.Left, r = ThumbSticks.Right;
    // The axes are tested separately, so a diagonal such as (0.7, 0.7) sets both Right and Up.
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
    // None is rejected first, since an empty mask would otherwise pass the comparison.
    return buttons != ::fw::Buttons::None && (PressedButtons() & buttons) == buttons;
}

bool GamePadState::IsButtonUp(::fw::Buttons buttons) const {
    // One pressed button of the set makes this false. With A down and B up, both queries give
    // false for the two together.
    return (PressedButtons() & buttons) == ::fw::Buttons::None;
}

}  // namespace fw
