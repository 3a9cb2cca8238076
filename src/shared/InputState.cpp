#include "shared/InputState.h"

#include <cmath>

#include "fw/ExtendedGamepad.h"
#include "fw/GameController.h"
#include "fw/GamePad.h"
#include "fw/Keyboard.h"
#include "fw/Mouse.h"
#include "fw/TouchPanel.h"
#include "shared/GameState.h"
#include "shared/VirtualResolution.h"

namespace game {

namespace {

using fw::ButtonState;

bool Pressed(ButtonState s) { return s == ButtonState::Pressed; }
bool Edge(ButtonState now, ButtonState before) {
    return now == ButtonState::Pressed && before == ButtonState::Released;
}

// Key sources.
bool KeyEdge(fw::Keys k) {
    return InputState::CurrentKeyboardState.IsKeyDown(k) && InputState::PreviousKeyboardState.IsKeyUp(k);
}
bool KeyHeld(fw::Keys k) { return InputState::CurrentKeyboardState.IsKeyDown(k); }
bool KeyFree(fw::Keys k) { return InputState::CurrentKeyboardState.IsKeyUp(k); }

const fw::GamePadState& Pad() { return InputState::CurrentPadState; }
const fw::GamePadState& PadBefore() { return InputState::PreviousPadState; }

// Stick crossings: beyond the threshold now and short of it before (strictly on both sides).
bool Above(float now, float before, float t) { return now > t && before < t; }
bool Below(float now, float before, float t) { return now < -t && before > -t; }

bool PadStickXAbove(float t) { return Above(Pad().ThumbSticks.Left.X, PadBefore().ThumbSticks.Left.X, t); }
bool PadStickXBelow(float t) { return Below(Pad().ThumbSticks.Left.X, PadBefore().ThumbSticks.Left.X, t); }
bool PadStickYAbove(float t) { return Above(Pad().ThumbSticks.Left.Y, PadBefore().ThumbSticks.Left.Y, t); }
bool PadStickYBelow(float t) { return Below(Pad().ThumbSticks.Left.Y, PadBefore().ThumbSticks.Left.Y, t); }
bool TriggerCrossing(float now, float before) {
    return now >= InputState::TriggerThreshold && before <= InputState::TriggerThreshold;
}

// Controller sources: nothing without a snapshot.
const ControllerSnapshot* Ctrl() { return InputState::CurrentSnapshot ? &*InputState::CurrentSnapshot : nullptr; }
const ControllerSnapshot* CtrlBefore() {
    return InputState::PreviousSnapshot ? &*InputState::PreviousSnapshot : nullptr;
}
template <class F>
bool CtrlEdge(F flag) {
    const ControllerSnapshot* now = Ctrl();
    const ControllerSnapshot* before = CtrlBefore();
    return now && flag(*now) && !(before && flag(*before));
}
template <class F>
bool CtrlHeld(F flag) {
    const ControllerSnapshot* now = Ctrl();
    return now && flag(*now);
}
float AxisValue(const std::unique_ptr<ControllerAxis>& a) { return a ? a->Value : 0.0f; }
float CtrlX(const ControllerSnapshot& s) { return AxisValue(s.LeftStick.XAxis); }
float CtrlY(const ControllerSnapshot& s) { return AxisValue(s.LeftStick.YAxis); }
bool CtrlXAbove(float t) {
    const ControllerSnapshot* now = Ctrl();
    const ControllerSnapshot* before = CtrlBefore();
    return now && Above(CtrlX(*now), before ? CtrlX(*before) : 0.0f, t);
}
bool CtrlXBelow(float t) {
    const ControllerSnapshot* now = Ctrl();
    const ControllerSnapshot* before = CtrlBefore();
    return now && Below(CtrlX(*now), before ? CtrlX(*before) : 0.0f, t);
}
bool CtrlYAbove(float t) {
    const ControllerSnapshot* now = Ctrl();
    const ControllerSnapshot* before = CtrlBefore();
    return now && Above(CtrlY(*now), before ? CtrlY(*before) : 0.0f, t);
}
bool CtrlYBelow(float t) {
    const ControllerSnapshot* now = Ctrl();
    const ControllerSnapshot* before = CtrlBefore();
    return now && Below(CtrlY(*now), before ? CtrlY(*before) : 0.0f, t);
}

// The controller's d-pad moves the player and the menus as its left stick does (and its Up is still
// the action, as on the phone's controllers).
bool CtrlDPadUpEdge() {
    return CtrlEdge([](const ControllerSnapshot& s) { return s.DPad.Up; });
}
bool CtrlDPadDownEdge() {
    return CtrlEdge([](const ControllerSnapshot& s) { return s.DPad.Down; });
}
bool CtrlDPadLeftEdge() {
    return CtrlEdge([](const ControllerSnapshot& s) { return s.DPad.Left; });
}
bool CtrlDPadRightEdge() {
    return CtrlEdge([](const ControllerSnapshot& s) { return s.DPad.Right; });
}
bool CtrlDPadUp() {
    return CtrlHeld([](const ControllerSnapshot& s) { return s.DPad.Up; });
}
bool CtrlDPadDown() {
    return CtrlHeld([](const ControllerSnapshot& s) { return s.DPad.Down; });
}
bool CtrlDPadLeft() {
    return CtrlHeld([](const ControllerSnapshot& s) { return s.DPad.Left; });
}
bool CtrlDPadRight() {
    return CtrlHeld([](const ControllerSnapshot& s) { return s.DPad.Right; });
}

// The menus and the map also answer to the arrow keys a binding does not hold: a player who moved
// the directions to letters still finds his way through them.
bool ArrowUnbound(fw::Keys arrow) {
    // An arrow given to a direction answers through that binding alone.
    for (fw::Keys bound : {InputState::LeftKey, InputState::RightKey, InputState::UpKey, InputState::DownKey})
        if (bound == arrow) return false;
    return true;
}
bool ArrowEdge(fw::Keys arrow) { return ArrowUnbound(arrow) && KeyEdge(arrow); }
bool ArrowHeld(fw::Keys arrow) { return ArrowUnbound(arrow) && KeyHeld(arrow); }

// A hardware controller's control held: a button, the d-pad or the left stick past its threshold.
bool ControllerPressing(const ControllerSnapshot& c) {
    return c.ButtonA || c.ButtonB || c.ButtonX || c.ButtonY || c.LeftTrigger || c.LeftShoulder || c.RightTrigger ||
           c.RightShoulder || c.DPad.Up || c.DPad.Down || c.DPad.Left || c.DPad.Right ||
           std::abs(CtrlX(c)) > InputState::StickThreshold || std::abs(CtrlY(c)) > InputState::StickThreshold;
}

// A key that went down this frame (one held from before does not count).
bool AnyKeyWentDown() {
    for (fw::Keys key : InputState::CurrentKeyboardState.GetPressedKeys())
        if (InputState::PreviousKeyboardState.IsKeyUp(key)) return true;
    return false;
}

constexpr float T = InputState::StickThreshold;
constexpr float StickRelease = InputState::StickReleaseThreshold;
constexpr float Tap = InputState::TapThreshold;

}  // namespace

// ---- Polling ------------------------------------------------------------------------------------

void InputState::Initialize() {
    CurrentMouseState = PreviousMouseState = fw::Mouse::GetState();
    CurrentKeyboardState = PreviousKeyboardState = fw::Keyboard::GetState();
    CurrentPadState = PreviousPadState = fw::GamePad::GetState(fw::PlayerIndex::One);
    TouchState = fw::TouchPanel::GetState();
    ControllerList = fw::GameController::Controllers();
    ActiveGamepad.reset();
    CurrentSnapshot.reset();
    PreviousSnapshot.reset();
    PauseHandler = nullptr;
    ActionConsumed = false;
    PadActive = true;
    TouchInUse = false;
    ControllerInUse = false;
    PointerInUse = true;
    ThumbstickMode = true;
    ControllerPausePending = false;
    ControllerConnected = false;
    ControllerUnplugged = false;
    PauseKey = fw::Keys::P;
    MapKey = fw::Keys::M;
    DefaultKeys = KeyDefaults();
    RestoreDefaultKeys();
}

void InputState::RestoreDefaultKeys() {
    LeftKey = DefaultKeys.LeftKey;
    RightKey = DefaultKeys.RightKey;
    UpKey = DefaultKeys.UpKey;
    DownKey = DefaultKeys.DownKey;
    JumpKey = DefaultKeys.JumpKey;
    SpecialKey = DefaultKeys.SpecialKey;
    FireKey = DefaultKeys.FireKey;
    ThrowKey = DefaultKeys.ThrowKey;
    ActionKey = DefaultKeys.ActionKey;
    BeaconKey = DefaultKeys.BeaconKey;
    TeleportKey = DefaultKeys.TeleportKey;
    WheelKey = DefaultKeys.WheelKey;
    DashKey = DefaultKeys.DashKey;
}

void InputState::Poll() {
    PreviousMouseState = CurrentMouseState;
    PreviousKeyboardState = CurrentKeyboardState;
    PreviousPadState = CurrentPadState;
    CurrentMouseState = fw::Mouse::GetState();
    CurrentKeyboardState = fw::Keyboard::GetState();
    CurrentPadState = fw::GamePad::GetState(fw::PlayerIndex::One);
    ActionConsumed = false;
    TouchState = fw::TouchPanel::GetState();
    ReadControllers();
    DecidePadActive();
    DecideTouchInUse();
    DecidePointerInUse();
}

void InputState::DecidePointerInUse() {
    const fw::MouseState& now = CurrentMouseState;
    const fw::MouseState& before = PreviousMouseState;
    const bool mouse = now.X != before.X || now.Y != before.Y || now.ScrollWheelValue != before.ScrollWheelValue ||
                       Edge(now.LeftButton, before.LeftButton) || Edge(now.RightButton, before.RightButton) ||
                       Edge(now.MiddleButton, before.MiddleButton);
    // The mouse moved in the frame: it shows whatever else was used.
    if (mouse) {
        PointerInUse = true;
        return;
    }
    if (AnyKeyWentDown() || (CurrentSnapshot && ControllerPressing(*CurrentSnapshot))) PointerInUse = false;
}

void InputState::DecideTouchInUse() {
    for (const fw::TouchLocation& t : TouchState) {
        // A click stands in for a tap in the menus; it does not make the player a touch player.
        if (t.State == fw::TouchLocationState::Pressed && !t.FromMouse) {
            TouchInUse = true;
            ControllerInUse = false;
            return;
        }
    }
    bool controller = false;
    if (const std::optional<ControllerSnapshot>& c = CurrentSnapshot) {
        controller = c->ButtonA || c->ButtonB || c->ButtonX || c->ButtonY || c->LeftTrigger || c->LeftShoulder ||
                     c->RightTrigger || c->RightShoulder || c->DPad.Up || c->DPad.Down || c->DPad.Left || c->DPad.Right;
    }
    if (CurrentKeyboardState.Any() || controller) TouchInUse = false;
    if (controller) ControllerInUse = true;
    if (CurrentKeyboardState.Any()) ControllerInUse = false;
}

void InputState::ReadControllers() {
    ControllerList = fw::GameController::Controllers();
    // A controller without an extended profile is treated as absent.
    std::shared_ptr<fw::GameController> first;
    for (const auto& c : ControllerList) {
        if (c && c->GetExtendedGamepad()) {
            first = c;
            break;
        }
    }
    ControllerUnplugged = ControllerConnected && !first;
    ControllerConnected = first != nullptr;
    if (ControllerUnplugged) {
        // What it held when it went must not stay held (or keep arriving as fresh presses).
        CurrentSnapshot.reset();
        PreviousSnapshot.reset();
        ControllerInUse = false;
    }
    if (!first) return;
    ActiveGamepad = first->GetExtendedGamepad();
    if (CurrentSnapshot)
        PreviousSnapshot = *CurrentSnapshot;
    else
        PreviousSnapshot = ControllerSnapshot(*ActiveGamepad);
    CurrentSnapshot = ControllerSnapshot(*ActiveGamepad);
    if (!PauseHandler) PauseHandler = [](fw::GameController&) { TogglePauseFlag(); };
    first->ControllerPausedHandler = PauseHandler;
}

void InputState::DecidePadActive() {
    const fw::GamePadState& pad = CurrentPadState;
    if (PadActive) {
        if (CurrentKeyboardState.Any() || !pad.IsConnected) PadActive = false;
        return;
    }
    if (!pad.IsConnected) return;
    const fw::GamePadButtons& b = pad.Buttons;
    const bool button = Pressed(b.A) || Pressed(b.B) || Pressed(b.Back) || Pressed(b.X) || Pressed(b.Y) ||
                        Pressed(b.Start) || Pressed(b.LeftShoulder) || Pressed(b.LeftStick) ||
                        Pressed(b.RightShoulder) || Pressed(b.RightStick);
    const bool trigger = pad.Triggers.Left > 0.2f || pad.Triggers.Right > 0.2f;
    const bool dpad =
        Pressed(pad.DPad.Up) || Pressed(pad.DPad.Down) || Pressed(pad.DPad.Left) || Pressed(pad.DPad.Right);
    auto moved = [](float v) { return v > 0.2f || v < -0.2f; };
    const bool stick = moved(pad.ThumbSticks.Left.X) || moved(pad.ThumbSticks.Left.Y) ||
                       moved(pad.ThumbSticks.Right.X) || moved(pad.ThumbSticks.Right.Y);
    if (button || trigger || dpad || stick) PadActive = true;
}

void InputState::TogglePauseFlag() { ControllerPausePending = !ControllerPausePending; }

bool InputState::ControlsLocked() {
    const ControlsLock* lock = GameState::ControlsLockInstance;
    return lock && lock->ControlsLocked();
}

// ---- Touches and raw queries --------------------------------------------------------------------

bool InputState::TouchReleased() {
    for (const fw::TouchLocation& t : TouchState) {
        if (t.State == fw::TouchLocationState::Released) return true;
    }
    return false;
}

fw::Vector2 InputState::TouchPositions() {
    for (const fw::TouchLocation& t : TouchState) {
        if (t.State != fw::TouchLocationState::Released) continue;
        if (GameState::VirtualResolutionInstance)
            return GameState::VirtualResolutionInstance->ScreenToVirtual(t.Position.X, t.Position.Y);
        return t.Position;
    }
    return {-1.0f, -1.0f};
}

bool InputState::KeyDown(fw::Keys key) { return KeyHeld(key); }
bool InputState::KeyUp(fw::Keys key) { return KeyFree(key); }
bool InputState::KeyPressed(fw::Keys key) { return KeyEdge(key); }
bool InputState::KeyReleased(fw::Keys key) {
    return PreviousKeyboardState.IsKeyDown(key) && CurrentKeyboardState.IsKeyUp(key);
}
bool InputState::WheelDown() { return CurrentMouseState.ScrollWheelValue < PreviousMouseState.ScrollWheelValue; }
bool InputState::WheelUp() { return CurrentMouseState.ScrollWheelValue > PreviousMouseState.ScrollWheelValue; }
bool InputState::LeftClicked() { return Edge(CurrentMouseState.LeftButton, PreviousMouseState.LeftButton); }
bool InputState::LeftClickedAlt() { return LeftClicked(); }
bool InputState::LeftDown() { return CurrentMouseState.LeftButton == ButtonState::Pressed; }
bool InputState::MiddleClicked() { return Edge(CurrentMouseState.MiddleButton, PreviousMouseState.MiddleButton); }
bool InputState::MiddleReleased() { return Edge(PreviousMouseState.MiddleButton, CurrentMouseState.MiddleButton); }
bool InputState::MiddleDown() { return CurrentMouseState.MiddleButton == ButtonState::Pressed; }
bool InputState::RightDown() { return CurrentMouseState.RightButton == ButtonState::Pressed; }
bool InputState::RightButtonClicked() { return Edge(CurrentMouseState.RightButton, PreviousMouseState.RightButton); }
bool InputState::RightButtonReleased() { return Edge(PreviousMouseState.RightButton, CurrentMouseState.RightButton); }
fw::Vector2 InputState::MousePosition() {
    return {static_cast<float>(CurrentMouseState.X), static_cast<float>(CurrentMouseState.Y)};
}

// ---- Game actions -------------------------------------------------------------------------------

bool InputState::ActionSpacePressed() {
    if (ActionConsumed) return false;
    return KeyEdge(ActionKey) || (ThumbstickMode && Edge(Pad().DPad.Up, PadBefore().DPad.Up)) ||
           CtrlHeld([](const ControllerSnapshot& s) { return s.DPad.Up; });
}

bool InputState::ActionXPressed() {
    if (ControlsLocked()) return false;
    return KeyEdge(SpecialKey) || Edge(Pad().Buttons.X, PadBefore().Buttons.X) ||
           CtrlEdge([](const ControllerSnapshot& s) { return s.ButtonX; });
}

bool InputState::ActionCPressed() {
    if (ControlsLocked()) return false;
    return KeyEdge(FireKey) || Edge(Pad().Buttons.Y, PadBefore().Buttons.Y) ||
           CtrlEdge([](const ControllerSnapshot& s) { return s.ButtonY; });
}

bool InputState::ActionVPressed() {
    if (ControlsLocked()) return false;
    return KeyEdge(ThrowKey) || Edge(Pad().Buttons.B, PadBefore().Buttons.B) ||
           CtrlEdge([](const ControllerSnapshot& s) { return s.ButtonB; });
}

bool InputState::ActionSPressed() {
    if (ControlsLocked()) return false;
    return KeyEdge(BeaconKey) || TriggerCrossing(Pad().Triggers.Left, PadBefore().Triggers.Left) ||
           CtrlEdge([](const ControllerSnapshot& s) { return s.LeftTrigger; });
}

bool InputState::ActionDPressed() {
    if (ControlsLocked()) return false;
    return KeyEdge(TeleportKey) || TriggerCrossing(Pad().Triggers.Right, PadBefore().Triggers.Right) ||
           CtrlEdge([](const ControllerSnapshot& s) { return s.RightTrigger; });
}

bool InputState::RightShoulderPressed() {
    if (ControlsLocked()) return false;
    return KeyHeld(WheelKey) || Pressed(Pad().Buttons.RightShoulder) ||
           CtrlHeld([](const ControllerSnapshot& s) { return s.RightShoulder; });
}

bool InputState::UpPressedSources() {
    const bool pad = ThumbstickMode ? PadStickYAbove(T) : Edge(Pad().DPad.Up, PadBefore().DPad.Up);
    return KeyEdge(UpKey) || pad || CtrlYAbove(T) || CtrlDPadUpEdge();
}
bool InputState::DownPressedSources() {
    const bool pad = ThumbstickMode ? PadStickYBelow(T) : Edge(Pad().DPad.Down, PadBefore().DPad.Down);
    return KeyEdge(DownKey) || pad || CtrlYBelow(T) || CtrlDPadDownEdge();
}
bool InputState::RightPressedSources() {
    const bool pad = ThumbstickMode ? PadStickXAbove(T) : Edge(Pad().DPad.Right, PadBefore().DPad.Right);
    return KeyEdge(RightKey) || pad || CtrlXAbove(T) || CtrlDPadRightEdge();
}
bool InputState::LeftPressedSources() {
    const bool pad = ThumbstickMode ? PadStickXBelow(T) : Edge(Pad().DPad.Left, PadBefore().DPad.Left);
    return KeyEdge(LeftKey) || pad || CtrlXBelow(T) || CtrlDPadLeftEdge();
}

bool InputState::UpPressed() {
    if (ControlsLocked() || ActionConsumed) return false;
    return UpPressedSources();
}
bool InputState::RightPressed() { return !ControlsLocked() && RightPressedSources(); }
bool InputState::LeftPressed() { return !ControlsLocked() && LeftPressedSources(); }
bool InputState::DownPressed() { return !ControlsLocked() && DownPressedSources(); }
bool InputState::MenuUpPressed() { return UpPressedSources(); }
bool InputState::MenuDownPressed() { return DownPressedSources(); }
bool InputState::MenuRightPressed() { return RightPressedSources(); }
bool InputState::MenuLeftPressed() { return LeftPressedSources(); }

bool InputState::PadBPressed() {
    return Edge(Pad().Buttons.B, PadBefore().Buttons.B) ||
           CtrlEdge([](const ControllerSnapshot& s) { return s.ButtonB; });
}

bool InputState::UpHeld() {
    const bool pad = ThumbstickMode ? Pad().ThumbSticks.Left.Y > T : Pressed(Pad().DPad.Up);
    return KeyHeld(UpKey) || pad || CtrlHeld([](const ControllerSnapshot& s) { return CtrlY(s) > T; }) || CtrlDPadUp();
}
bool InputState::RightHeld() {
    if (ControlsLocked()) return false;
    const bool pad = ThumbstickMode ? Pad().ThumbSticks.Left.X > T : Pressed(Pad().DPad.Right);
    return KeyHeld(RightKey) || pad || CtrlHeld([](const ControllerSnapshot& s) { return CtrlX(s) > T; }) ||
           CtrlDPadRight();
}
bool InputState::LeftHeld() {
    if (ControlsLocked()) return false;
    const bool pad = ThumbstickMode ? Pad().ThumbSticks.Left.X < -T : Pressed(Pad().DPad.Left);
    return KeyHeld(LeftKey) || pad || CtrlHeld([](const ControllerSnapshot& s) { return CtrlX(s) < -T; }) ||
           CtrlDPadLeft();
}
bool InputState::DownHeld() {
    const bool pad = ThumbstickMode ? Pad().ThumbSticks.Left.Y < -T : Pressed(Pad().DPad.Down);
    return KeyHeld(DownKey) || pad || CtrlHeld([](const ControllerSnapshot& s) { return CtrlY(s) < -T; }) ||
           CtrlDPadDown();
}
bool InputState::MenuRightHeld() {
    const bool pad = ThumbstickMode ? Pad().ThumbSticks.Left.X > T : Pressed(Pad().DPad.Right);
    return KeyHeld(RightKey) || pad || CtrlHeld([](const ControllerSnapshot& s) { return CtrlX(s) > T; }) ||
           CtrlDPadRight();
}
bool InputState::MenuLeftHeld() {
    const bool pad = ThumbstickMode ? Pad().ThumbSticks.Left.X < -StickRelease : Pressed(Pad().DPad.Left);
    return KeyHeld(LeftKey) || pad || CtrlHeld([](const ControllerSnapshot& s) { return CtrlX(s) < -StickRelease; }) ||
           CtrlDPadLeft();
}

bool InputState::LookRightHeld() { return MenuRightHeld() || ArrowHeld(fw::Keys::Right); }
bool InputState::LookLeftHeld() { return MenuLeftHeld() || ArrowHeld(fw::Keys::Left); }
bool InputState::LookUpHeld() { return UpHeld() || ArrowHeld(fw::Keys::Up); }
bool InputState::LookDownHeld() { return DownHeld() || ArrowHeld(fw::Keys::Down); }

// "Free" answers need every source released; a controller without a snapshot counts as released.
bool InputState::UpReleased() {
    const bool pad = ThumbstickMode ? Pad().ThumbSticks.Left.Y < StickRelease : !Pressed(Pad().DPad.Up);
    return KeyFree(UpKey) && pad && (!Ctrl() || (CtrlY(*Ctrl()) < StickRelease && !Ctrl()->DPad.Up));
}
bool InputState::RightReleased() {
    const bool pad = ThumbstickMode ? Pad().ThumbSticks.Left.X < T : !Pressed(Pad().DPad.Right);
    return KeyFree(RightKey) && pad && (!Ctrl() || (CtrlX(*Ctrl()) < T && !Ctrl()->DPad.Right));
}
bool InputState::LeftReleased() {
    const bool pad = ThumbstickMode ? Pad().ThumbSticks.Left.X > -T : !Pressed(Pad().DPad.Left);
    return KeyFree(LeftKey) && pad && (!Ctrl() || (CtrlX(*Ctrl()) > -T && !Ctrl()->DPad.Left));
}
bool InputState::DownReleased() {
    const bool pad = ThumbstickMode ? Pad().ThumbSticks.Left.Y > -StickRelease : !Pressed(Pad().DPad.Down);
    return KeyFree(DownKey) && pad && (!Ctrl() || (CtrlY(*Ctrl()) > -StickRelease && !Ctrl()->DPad.Down));
}

bool InputState::UpTapped() {
    if (ControlsLocked()) return false;
    return KeyEdge(UpKey) || ArrowEdge(fw::Keys::Up) || Edge(Pad().DPad.Up, PadBefore().DPad.Up) ||
           PadStickYAbove(Tap) || CtrlYAbove(Tap) || CtrlDPadUpEdge();
}
bool InputState::RightTapped() {
    if (ControlsLocked()) return false;
    return KeyEdge(RightKey) || ArrowEdge(fw::Keys::Right) || Edge(Pad().DPad.Right, PadBefore().DPad.Right) ||
           PadStickXAbove(Tap) || CtrlXAbove(Tap) || CtrlDPadRightEdge();
}
bool InputState::LeftTapped() {
    if (ControlsLocked()) return false;
    return KeyEdge(LeftKey) || ArrowEdge(fw::Keys::Left) || Edge(Pad().DPad.Left, PadBefore().DPad.Left) ||
           PadStickXBelow(Tap) || CtrlXBelow(Tap) || CtrlDPadLeftEdge();
}
bool InputState::DownTapped() {
    if (ControlsLocked()) return false;
    return KeyEdge(DownKey) || ArrowEdge(fw::Keys::Down) || Edge(Pad().DPad.Down, PadBefore().DPad.Down) ||
           PadStickYBelow(Tap) || CtrlYBelow(Tap) || CtrlDPadDownEdge();
}

bool InputState::PadAPressed() {
    return Edge(Pad().Buttons.A, PadBefore().Buttons.A) ||
           CtrlEdge([](const ControllerSnapshot& s) { return s.ButtonA; });
}
bool InputState::PadAPressedGated() { return !ControlsLocked() && PadAPressed(); }
bool InputState::PadBPressedGated() { return !ControlsLocked() && PadBPressed(); }
bool InputState::PadYPressedGated() {
    if (ControlsLocked()) return false;
    return Edge(Pad().Buttons.Y, PadBefore().Buttons.Y) ||
           CtrlEdge([](const ControllerSnapshot& s) { return s.ButtonY; });
}
bool InputState::PadStartPressedGated() {
    return !ControlsLocked() && Edge(Pad().Buttons.Start, PadBefore().Buttons.Start);
}

bool InputState::JumpPressed() { return !ControlsLocked() && JumpPressedAny(); }
bool InputState::JumpHeld() {
    if (ControlsLocked()) return false;
    return KeyHeld(JumpKey) || Pressed(Pad().Buttons.A) ||
           CtrlHeld([](const ControllerSnapshot& s) { return s.ButtonA; });
}
bool InputState::JumpReleased() {
    if (ControlsLocked()) return false;
    return KeyFree(JumpKey) && !Pressed(Pad().Buttons.A) && !(Ctrl() && Ctrl()->ButtonA);
}
bool InputState::ActionAPressed() {
    if (ControlsLocked()) return false;
    return KeyEdge(DashKey) || Edge(Pad().Buttons.LeftShoulder, PadBefore().Buttons.LeftShoulder) ||
           CtrlEdge([](const ControllerSnapshot& s) { return s.LeftShoulder; });
}

bool InputState::PausePressed() {
    if (KeyEdge(PauseKey) || Edge(Pad().Buttons.Start, PadBefore().Buttons.Start)) return true;
    bool expected = true;
    return ControllerPausePending.compare_exchange_strong(expected, false);
}

bool InputState::MapPressed() { return KeyEdge(MapKey) || Edge(Pad().Buttons.Back, PadBefore().Buttons.Back); }

bool InputState::ConfirmPressed() {
    return KeyEdge(fw::Keys::Space) || KeyEdge(fw::Keys::Enter) || Edge(Pad().Buttons.A, PadBefore().Buttons.A) ||
           CtrlEdge([](const ControllerSnapshot& s) { return s.ButtonA; });
}

bool InputState::CancelPressed() {
    return KeyEdge(fw::Keys::B) || KeyEdge(fw::Keys::Escape) || KeyEdge(fw::Keys::Back) ||
           Edge(Pad().Buttons.B, PadBefore().Buttons.B) || Edge(Pad().Buttons.Back, PadBefore().Buttons.Back) ||
           CtrlEdge([](const ControllerSnapshot& s) { return s.ButtonB; });
}

// The map's zoom: held, as the view glides while the key is down.
bool InputState::ZoomInHeld() {
    return KeyHeld(fw::Keys::OemPlus) || KeyHeld(fw::Keys::Add) || KeyHeld(fw::Keys::PageUp) ||
           Pressed(Pad().Buttons.RightShoulder) ||
           CtrlHeld([](const ControllerSnapshot& s) { return s.RightShoulder; });
}

bool InputState::ZoomOutHeld() {
    return KeyHeld(fw::Keys::OemMinus) || KeyHeld(fw::Keys::Subtract) || KeyHeld(fw::Keys::PageDown) ||
           Pressed(Pad().Buttons.LeftShoulder) || CtrlHeld([](const ControllerSnapshot& s) { return s.LeftShoulder; });
}

bool InputState::KeyCPressed() {
    return KeyEdge(fw::Keys::C) || Edge(Pad().Buttons.X, PadBefore().Buttons.X) ||
           CtrlEdge([](const ControllerSnapshot& s) { return s.ButtonX; });
}

bool InputState::JumpPressedAny() {
    return KeyEdge(JumpKey) || Edge(Pad().Buttons.A, PadBefore().Buttons.A) ||
           CtrlEdge([](const ControllerSnapshot& s) { return s.ButtonA; });
}

bool InputState::JumpReleasedAny() {
    if (Ctrl() && !Ctrl()->ButtonA) return true;
    return KeyFree(JumpKey) && !Pressed(Pad().Buttons.A);
}

bool InputState::ActionXPressedAny() {
    return KeyEdge(SpecialKey) || Edge(Pad().Buttons.X, PadBefore().Buttons.X) ||
           CtrlEdge([](const ControllerSnapshot& s) { return s.ButtonX; });
}

bool InputState::ActionSpacePressedAny() {
    return KeyEdge(ActionKey) || (ThumbstickMode && Edge(Pad().DPad.Up, PadBefore().DPad.Up)) ||
           CtrlEdge([](const ControllerSnapshot& s) { return s.DPad.Up; });
}

bool InputState::ActionCPressedAny() {
    return KeyEdge(FireKey) || Edge(Pad().Buttons.Y, PadBefore().Buttons.Y) ||
           CtrlEdge([](const ControllerSnapshot& s) { return s.ButtonY; });
}

}  // namespace game
