/*
 * Turns the raw state of keyboard, mouse, pad, touch panel and hardware controller into the
 * yes-or-no questions the game asks each frame. Poll keeps the last readings beside the new ones;
 * press queries compare the two, while held queries read the new one alone. Initialize gives both
 * sides a value first, and Poll should run once per frame, since a second run would turn fresh
 * presses into held ones. Poll also decides which kind of device is in use. Many queries for play
 * answer no while ControlsLocked, whereas the menu and Any variants skip that test.
 */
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

namespace input {

bool Pressed(ButtonState s) { return s == ButtonState::Pressed; }
// True only in the frame a button goes down. With the arguments swapped it finds the frame the
// button comes up, which is how MiddleReleased and RightButtonReleased use it.
bool Edge(ButtonState now, ButtonState before) {
    return now == ButtonState::Pressed && before == ButtonState::Released;
}

// Key sources.
bool KeyEdge(fw::Keys k) {
    // A key held across several polls answers yes once, in its first frame, because the previous
    // state then already has it down.
    return InputState::CurrentKeyboardState.IsKeyDown(k) && InputState::PreviousKeyboardState.IsKeyUp(k);
}
bool KeyHeld(fw::Keys k) { return InputState::CurrentKeyboardState.IsKeyDown(k); }
bool KeyFree(fw::Keys k) { return InputState::CurrentKeyboardState.IsKeyUp(k); }

const fw::GamePadState& Pad() { return InputState::CurrentPadState; }
const fw::GamePadState& PadBefore() { return InputState::PreviousPadState; }

// Stick crossings: beyond the threshold now and short of it before (strictly on both sides).
bool Above(float now, float before, float t) { return now > t && before < t; }
// The mirror of Above for the negative side, with t still passed as a positive number. For t =
// 0.5, a move from -0.3 to -0.7 is a crossing; from -0.6 to -0.7 is not, as the stick was already
// beyond.
bool Below(float now, float before, float t) { return now < -t && before > -t; }

bool PadStickXAbove(float t) { return Above(Pad().ThumbSticks.Left.X, PadBefore().ThumbSticks.Left.X, t); }
bool PadStickXBelow(float t) { return Below(Pad().ThumbSticks.Left.X, PadBefore().ThumbSticks.Left.X, t); }
bool PadStickYAbove(float t) { return Above(Pad().ThumbSticks.Left.Y, PadBefore().ThumbSticks.Left.Y, t); }
bool PadStickYBelow(float t) { return Below(Pad().ThumbSticks.Left.Y, PadBefore().ThumbSticks.Left.Y, t); }
// Unlike the stick tests, this one includes the threshold itself on both sides.
bool TriggerCrossing(float now, float before) {
    return now >= InputState::TriggerThreshold && before <= InputState::TriggerThreshold;
}

// Controller sources: nothing without a snapshot.
const ControllerSnapshot* Ctrl() { return InputState::CurrentSnapshot ? &*InputState::CurrentSnapshot : nullptr; }
// The pointer leads into the stored optional, so use it within one query and do not keep it across
// a Poll, which may reset or replace the snapshot.
const ControllerSnapshot* CtrlBefore() {
    return InputState::PreviousSnapshot ? &*InputState::PreviousSnapshot : nullptr;
}
// With no earlier snapshot, a control that is down now counts as a fresh press. ReadControllers
// fills the previous snapshot when a controller first appears, which keeps that case from arising
// there.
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
// A missing axis object reads as a centred stick instead of being dereferenced.
float AxisValue(const std::unique_ptr<ControllerAxis>& a) { return a ? a->Value : 0.0f; }
float CtrlX(const ControllerSnapshot& s) { return AxisValue(s.LeftStick.XAxis); }
float CtrlY(const ControllerSnapshot& s) { return AxisValue(s.LeftStick.YAxis); }
// Without an earlier snapshot the stick is taken to have been centred, so one already pushed past
// t counts as a crossing. The three tests after this follow the same rule.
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
    // Only the four directions are compared: an arrow bound to another action, such as the jump,
    // still counts as unbound here.
    return true;
}
// If Left were bound to the Up arrow, this would answer no for Up, so that one key does not move a
// menu two ways at once.
bool ArrowEdge(fw::Keys arrow) { return ArrowUnbound(arrow) && KeyEdge(arrow); }
bool ArrowHeld(fw::Keys arrow) { return ArrowUnbound(arrow) && KeyHeld(arrow); }

// A hardware controller's control held: a button, the d-pad or the left stick past its threshold.
bool ControllerPressing(const ControllerSnapshot& c) {
    // The stick counts only when strictly past the threshold on either axis. DecideTouchInUse
    // keeps its own list without the stick, so a pushed stick hides the pointer but does not
    // change the hint wording.
    return c.ButtonA || c.ButtonB || c.ButtonX || c.ButtonY || c.LeftTrigger || c.LeftShoulder || c.RightTrigger ||
           c.RightShoulder || c.DPad.Up || c.DPad.Down || c.DPad.Left || c.DPad.Right ||
           std::abs(CtrlX(c)) > InputState::StickThreshold || std::abs(CtrlY(c)) > InputState::StickThreshold;
}

// A key that went down this frame (one held from before does not count).
bool AnyKeyWentDown() {
    // The list holds what is down now, so one entry that was up in the last frame is enough to
    // prove a fresh press.
    for (fw::Keys key : InputState::CurrentKeyboardState.GetPressedKeys())
        if (InputState::PreviousKeyboardState.IsKeyUp(key)) return true;
    return false;
}

// T is the ordinary limit for a push. StickRelease serves UpReleased, DownReleased and
// MenuLeftHeld, and Tap serves the four Tapped queries.
constexpr float T = InputState::StickThreshold;
constexpr float StickRelease = InputState::StickReleaseThreshold;
constexpr float Tap = InputState::TapThreshold;

}  // namespace input
}  // namespace

// ---- Polling ------------------------------------------------------------------------------------

void InputState::Initialize() {
    // Both sides get the same reading, so a key or button already down at start-up is not taken
    // for a press.
    CurrentMouseState = PreviousMouseState = fw::Mouse::GetState();
    CurrentKeyboardState = PreviousKeyboardState = fw::Keyboard::GetState();
    CurrentPadState = PreviousPadState = fw::GamePad::GetState(fw::PlayerIndex::One);
    TouchState = fw::TouchPanel::GetState();
    ControllerList = fw::GameController::Controllers();
    ActiveGamepad.reset();
    CurrentSnapshot.reset();
    PreviousSnapshot.reset();
    // A null handler makes ReadControllers install the default one, which flips the pause flag.
    PauseHandler = nullptr;
    ActionConsumed = false;
    // Starts on; the first Poll that finds a key down or no pad connected turns it off.
    PadActive = true;
    TouchInUse = false;
    ControllerInUse = false;
    PointerInUse = true;
    ThumbstickMode = true;
    ControllerPausePending = false;
    // Starting from "not connected" keeps the first Poll from reporting an unplugged controller
    // when there was none to begin with.
    ControllerConnected = false;
    ControllerUnplugged = false;
    // RestoreDefaultKeys does not touch these two keys, so they are given their values here.
    PauseKey = fw::Keys::P;
    MapKey = fw::Keys::M;
    // Has to come before RestoreDefaultKeys, which copies the bindings out of it.
    DefaultKeys = KeyDefaults();
    RestoreDefaultKeys();
}

// The bindings are copied one by one, so a new bindable key needs its own line here besides its
// default, or a restore would leave the player's choice in place.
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
    // The old readings are put aside before the new ones are taken. In the opposite order both
    // sides would match and no press would ever be seen.
    PreviousMouseState = CurrentMouseState;
    PreviousKeyboardState = CurrentKeyboardState;
    PreviousPadState = CurrentPadState;
    CurrentMouseState = fw::Mouse::GetState();
    CurrentKeyboardState = fw::Keyboard::GetState();
    CurrentPadState = fw::GamePad::GetState(fw::PlayerIndex::One);
    // A consumed action stays consumed for the rest of its frame only; from here on the action and
    // Up may answer again.
    ActionConsumed = false;
    TouchState = fw::TouchPanel::GetState();
    // Has to run before the touch and pointer decisions, since both look at the snapshot taken
    // here.
    ReadControllers();
    DecidePadActive();
    DecideTouchInUse();
    DecidePointerInUse();
}

void InputState::DecidePointerInUse() {
    const fw::MouseState& now = CurrentMouseState;
    const fw::MouseState& before = PreviousMouseState;
    // A change of position or wheel counts, and so does a button going down, but neither a button
    // held still nor one let go.
    const bool mouse = now.X != before.X || now.Y != before.Y || now.ScrollWheelValue != before.ScrollWheelValue ||
                       input::Edge(now.LeftButton, before.LeftButton) ||
                       input::Edge(now.RightButton, before.RightButton) ||
                       input::Edge(now.MiddleButton, before.MiddleButton);
    // The mouse moved in the frame: it shows whatever else was used.
    if (mouse) {
        PointerInUse = true;
        return;
    }
    // Keys count only when freshly pressed: after the mouse has brought the pointer back, a key
    // still held does not hide it again, while a held controller button does. A frame without
    // input leaves the answer as it was.
    if (input::AnyKeyWentDown() || (CurrentSnapshot && input::ControllerPressing(*CurrentSnapshot)))
        PointerInUse = false;
}

// The input used last decides both flags, and a frame without input leaves them alone. Hints read
// them through hints::Current.
void InputState::DecideTouchInUse() {
    for (const fw::TouchLocation& t : TouchState) {
        // A click stands in for a tap in the menus; it does not make the player a touch player.
        if (t.State == fw::TouchLocationState::Pressed && !t.FromMouse) {
            // A real touch settles the matter for this frame: the early return means that keys or
            // buttons held at the same time are not considered.
            TouchInUse = true;
            ControllerInUse = false;
            return;
        }
    }
    // The left stick is not in the list, so pushing it alone changes neither flag.
    bool controller = false;
    if (const std::optional<ControllerSnapshot>& c = CurrentSnapshot) {
        controller = c->ButtonA || c->ButtonB || c->ButtonX || c->ButtonY || c->LeftTrigger || c->LeftShoulder ||
                     c->RightTrigger || c->RightShoulder || c->DPad.Up || c->DPad.Down || c->DPad.Left || c->DPad.Right;
    }
    if (CurrentKeyboardState.Any() || controller) TouchInUse = false;
    // The order decides a frame in which both are used: the controller sets the flag, then the
    // keyboard line clears it, so the keyboard wins.
    if (controller) ControllerInUse = true;
    if (CurrentKeyboardState.Any()) ControllerInUse = false;
}

void InputState::ReadControllers() {
    ControllerList = fw::GameController::Controllers();
    // A controller without an extended profile is treated as absent.
    std::shared_ptr<fw::GameController> first;
    // The first usable controller in the list is the one read; those after it are ignored. Null
    // entries are passed over.
    for (const auto& c : ControllerList) {
        if (c && c->GetExtendedGamepad()) {
            first = c;
            break;
        }
    }
    // ControllerConnected still holds the last poll's answer here, so this must come before the
    // next line overwrites it. The flag is true for a single poll, as the next one finds
    // ControllerConnected already false.
    ControllerUnplugged = ControllerConnected && !first;
    ControllerConnected = first != nullptr;
    if (ControllerUnplugged) {
        // What it held when it went must not stay held (or keep arriving as fresh presses).
        CurrentSnapshot.reset();
        // The previous snapshot goes too, so a controller plugged in again is met as a new one.
        PreviousSnapshot.reset();
        ControllerInUse = false;
    }
    if (!first) return;
    ActiveGamepad = first->GetExtendedGamepad();
    // On first sight there is no current snapshot to move over, so the previous one is read from
    // the same gamepad. The two then agree, and a button already down as the controller appears
    // does not count as pressed.
    if (CurrentSnapshot)
        PreviousSnapshot = *CurrentSnapshot;
    else
        PreviousSnapshot = ControllerSnapshot(*ActiveGamepad);
    CurrentSnapshot = ControllerSnapshot(*ActiveGamepad);
    // A handler already stored is kept, and the default is made only when there is none. It is
    // handed over on each read, so a controller that has just become the first one gets it as
    // well.
    if (!PauseHandler) PauseHandler = [](fw::GameController&) { TogglePauseFlag(); };
    first->ControllerPausedHandler = PauseHandler;
}

// A switch with two states: each call tests only the way out of the present one, so it changes at
// most once per poll. Keys or a lost connection turn it off; real pad input turns it on.
void InputState::DecidePadActive() {
    const fw::GamePadState& pad = CurrentPadState;
    if (PadActive) {
        if (CurrentKeyboardState.Any() || !pad.IsConnected) PadActive = false;
        return;
    }
    if (!pad.IsConnected) return;
    const fw::GamePadButtons& b = pad.Buttons;
    const bool button = input::Pressed(b.A) || input::Pressed(b.B) || input::Pressed(b.Back) || input::Pressed(b.X) ||
                        input::Pressed(b.Y) || input::Pressed(b.Start) || input::Pressed(b.LeftShoulder) ||
                        input::Pressed(b.LeftStick) || input::Pressed(b.RightShoulder) || input::Pressed(b.RightStick);
    // Triggers and sticks have to pass 0.2 before they wake the pad: a stick resting at 0.15 is
    // ignored, while 0.25 or -0.25 counts.
    const bool trigger = pad.Triggers.Left > 0.2f || pad.Triggers.Right > 0.2f;
    const bool dpad = input::Pressed(pad.DPad.Up) || input::Pressed(pad.DPad.Down) || input::Pressed(pad.DPad.Left) ||
                      input::Pressed(pad.DPad.Right);
    auto moved = [](float v) { return v > 0.2f || v < -0.2f; };
    const bool stick = moved(pad.ThumbSticks.Left.X) || moved(pad.ThumbSticks.Left.Y) ||
                       moved(pad.ThumbSticks.Right.X) || moved(pad.ThumbSticks.Right.Y);
    if (button || trigger || dpad || stick) PadActive = true;
}

// Called through the controller's pause handler. PausePressed takes the request and clears it; a
// second toggle before that withdraws it.
void InputState::TogglePauseFlag() { ControllerPausePending = !ControllerPausePending; }

// With no lock registered the controls are free. The lock is asked anew at each call, so the
// answer can change within a frame.
bool InputState::ControlsLocked() {
    const ControlsLock* lock = GameState::ControlsLockInstance;
    return lock && lock->ControlsLocked();
}

// ---- Touches and raw queries --------------------------------------------------------------------

bool InputState::TouchReleased() {
    // A touch counts when the finger lifts, not when it lands, so this is true in the frame of the
    // release.
    for (const fw::TouchLocation& t : TouchState) {
        if (t.State == fw::TouchLocationState::Released) return true;
    }
    return false;
}

// Answers for the first touch lifted in this frame, the same one that makes TouchReleased true.
// Other touches lifted at the same moment are not reported.
fw::Vector2 InputState::TouchPositions() {
    for (const fw::TouchLocation& t : TouchState) {
        if (t.State != fw::TouchLocationState::Released) continue;
        // Callers get virtual coordinates as long as a virtual resolution exists, and the panel's
        // own otherwise.
        if (GameState::VirtualResolutionInstance)
            return GameState::VirtualResolutionInstance->ScreenToVirtual(t.Position.X, t.Position.Y);
        return t.Position;
    }
    // Nothing was lifted, which is exactly when TouchReleased answers no.
    return {-1.0f, -1.0f};
}

bool InputState::KeyDown(fw::Keys key) { return input::KeyHeld(key); }
bool InputState::KeyUp(fw::Keys key) { return input::KeyFree(key); }
bool InputState::KeyPressed(fw::Keys key) { return input::KeyEdge(key); }
// True only in the frame the key comes up, whereas KeyUp stays true for as long as it is left
// alone.
bool InputState::KeyReleased(fw::Keys key) {
    return PreviousKeyboardState.IsKeyDown(key) && CurrentKeyboardState.IsKeyUp(key);
}
// The wheel value is a running total, so only its change since the last poll tells the direction.
// Equal totals answer no to both wheel queries.
bool InputState::WheelDown() { return CurrentMouseState.ScrollWheelValue < PreviousMouseState.ScrollWheelValue; }
bool InputState::WheelUp() { return CurrentMouseState.ScrollWheelValue > PreviousMouseState.ScrollWheelValue; }
bool InputState::LeftClicked() { return input::Edge(CurrentMouseState.LeftButton, PreviousMouseState.LeftButton); }
bool InputState::LeftClickedAlt() { return LeftClicked(); }
bool InputState::LeftDown() { return CurrentMouseState.LeftButton == fw::ButtonState::Pressed; }
bool InputState::MiddleClicked() {
    return input::Edge(CurrentMouseState.MiddleButton, PreviousMouseState.MiddleButton);
}
bool InputState::MiddleReleased() {
    return input::Edge(PreviousMouseState.MiddleButton, CurrentMouseState.MiddleButton);
}
bool InputState::MiddleDown() { return CurrentMouseState.MiddleButton == fw::ButtonState::Pressed; }
bool InputState::RightDown() { return CurrentMouseState.RightButton == fw::ButtonState::Pressed; }
bool InputState::RightButtonClicked() {
    return input::Edge(CurrentMouseState.RightButton, PreviousMouseState.RightButton);
}
bool InputState::RightButtonReleased() {
    return input::Edge(PreviousMouseState.RightButton, CurrentMouseState.RightButton);
}
// These are the mouse state's own coordinates; unlike TouchPositions, nothing is converted to the
// virtual resolution.
fw::Vector2 InputState::MousePosition() {
    return {static_cast<float>(CurrentMouseState.X), static_cast<float>(CurrentMouseState.Y)};
}

// ---- Game actions -------------------------------------------------------------------------------

bool InputState::ActionSpacePressed() {
    // Once the action has been used up in this frame, later askers get no until the next Poll
    // clears the flag.
    if (ActionConsumed) return false;
    // The pad's d-pad Up serves as the action only in thumbstick mode, since otherwise it is the
    // Up direction in UpPressedSources.
    return input::KeyEdge(ActionKey) ||
           (ThumbstickMode && input::Edge(input::Pad().DPad.Up, input::PadBefore().DPad.Up)) ||
           input::CtrlHeld([](const ControllerSnapshot& s) { return s.DPad.Up; });
}

// ActionXPressedAny asks the same sources without the lock.
bool InputState::ActionXPressed() {
    if (ControlsLocked()) return false;
    return input::KeyEdge(SpecialKey) || input::Edge(input::Pad().Buttons.X, input::PadBefore().Buttons.X) ||
           input::CtrlEdge([](const ControllerSnapshot& s) { return s.ButtonX; });
}

bool InputState::ActionCPressed() {
    if (ControlsLocked()) return false;
    return input::KeyEdge(FireKey) || input::Edge(input::Pad().Buttons.Y, input::PadBefore().Buttons.Y) ||
           input::CtrlEdge([](const ControllerSnapshot& s) { return s.ButtonY; });
}

// The B button also answers PadBPressed and CancelPressed, so code that asks several of them sees
// one press in each.
bool InputState::ActionVPressed() {
    if (ControlsLocked()) return false;
    return input::KeyEdge(ThrowKey) || input::Edge(input::Pad().Buttons.B, input::PadBefore().Buttons.B) ||
           input::CtrlEdge([](const ControllerSnapshot& s) { return s.ButtonB; });
}

bool InputState::ActionSPressed() {
    if (ControlsLocked()) return false;
    // The pad gives its trigger as a number, hence the crossing test, while the controller's
    // snapshot already holds a pressed state that CtrlEdge can compare.
    return input::KeyEdge(BeaconKey) ||
           input::TriggerCrossing(input::Pad().Triggers.Left, input::PadBefore().Triggers.Left) ||
           input::CtrlEdge([](const ControllerSnapshot& s) { return s.LeftTrigger; });
}

bool InputState::ActionDPressed() {
    if (ControlsLocked()) return false;
    return input::KeyEdge(TeleportKey) ||
           input::TriggerCrossing(input::Pad().Triggers.Right, input::PadBefore().Triggers.Right) ||
           input::CtrlEdge([](const ControllerSnapshot& s) { return s.RightTrigger; });
}

// A held test in spite of its name: it stays true for as long as the key or the shoulder button is
// down.
bool InputState::RightShoulderPressed() {
    if (ControlsLocked()) return false;
    return input::KeyHeld(WheelKey) || input::Pressed(input::Pad().Buttons.RightShoulder) ||
           input::CtrlHeld([](const ControllerSnapshot& s) { return s.RightShoulder; });
}

// Shared by UpPressed, which adds the lock, and MenuUpPressed, which does not. ThumbstickMode
// chooses whether the pad's stick or its d-pad gives the direction; the hardware controller's
// stick and d-pad answer in both modes.
bool InputState::UpPressedSources() {
    const bool pad = ThumbstickMode ? input::PadStickYAbove(input::T)
                                    : input::Edge(input::Pad().DPad.Up, input::PadBefore().DPad.Up);
    return input::KeyEdge(UpKey) || pad || input::CtrlYAbove(input::T) || input::CtrlDPadUpEdge();
}
// The Y axis grows upwards, so a push down is a crossing on the negative side.
bool InputState::DownPressedSources() {
    const bool pad = ThumbstickMode ? input::PadStickYBelow(input::T)
                                    : input::Edge(input::Pad().DPad.Down, input::PadBefore().DPad.Down);
    return input::KeyEdge(DownKey) || pad || input::CtrlYBelow(input::T) || input::CtrlDPadDownEdge();
}
bool InputState::RightPressedSources() {
    const bool pad = ThumbstickMode ? input::PadStickXAbove(input::T)
                                    : input::Edge(input::Pad().DPad.Right, input::PadBefore().DPad.Right);
    return input::KeyEdge(RightKey) || pad || input::CtrlXAbove(input::T) || input::CtrlDPadRightEdge();
}
bool InputState::LeftPressedSources() {
    const bool pad = ThumbstickMode ? input::PadStickXBelow(input::T)
                                    : input::Edge(input::Pad().DPad.Left, input::PadBefore().DPad.Left);
    return input::KeyEdge(LeftKey) || pad || input::CtrlXBelow(input::T) || input::CtrlDPadLeftEdge();
}

bool InputState::UpPressed() {
    // Up also gives way to a consumed action; the other three directions do not look at that flag.
    if (ControlsLocked() || ActionConsumed) return false;
    return UpPressedSources();
}
bool InputState::RightPressed() { return !ControlsLocked() && RightPressedSources(); }
bool InputState::LeftPressed() { return !ControlsLocked() && LeftPressedSources(); }
bool InputState::DownPressed() { return !ControlsLocked() && DownPressedSources(); }
// The menu forms pass the sources on as they are, so menus can be moved through while the player's
// controls are locked.
bool InputState::MenuUpPressed() { return UpPressedSources(); }
bool InputState::MenuDownPressed() { return DownPressedSources(); }
bool InputState::MenuRightPressed() { return RightPressedSources(); }
bool InputState::MenuLeftPressed() { return LeftPressedSources(); }

// Buttons only, with no key and no lock; PadBPressedGated adds the lock.
bool InputState::PadBPressed() {
    return input::Edge(input::Pad().Buttons.B, input::PadBefore().Buttons.B) ||
           input::CtrlEdge([](const ControllerSnapshot& s) { return s.ButtonB; });
}

// Up and Down answer even while the controls are locked, unlike LeftHeld and RightHeld. A caller
// that has to respect the lock must ask ControlsLocked itself.
bool InputState::UpHeld() {
    const bool pad = ThumbstickMode ? input::Pad().ThumbSticks.Left.Y > input::T : input::Pressed(input::Pad().DPad.Up);
    return input::KeyHeld(UpKey) || pad ||
           input::CtrlHeld([](const ControllerSnapshot& s) { return input::CtrlY(s) > input::T; }) ||
           input::CtrlDPadUp();
}
bool InputState::RightHeld() {
    if (ControlsLocked()) return false;
    const bool pad =
        ThumbstickMode ? input::Pad().ThumbSticks.Left.X > input::T : input::Pressed(input::Pad().DPad.Right);
    return input::KeyHeld(RightKey) || pad ||
           input::CtrlHeld([](const ControllerSnapshot& s) { return input::CtrlX(s) > input::T; }) ||
           input::CtrlDPadRight();
}
bool InputState::LeftHeld() {
    if (ControlsLocked()) return false;
    const bool pad =
        ThumbstickMode ? input::Pad().ThumbSticks.Left.X < -input::T : input::Pressed(input::Pad().DPad.Left);
    return input::KeyHeld(LeftKey) || pad ||
           input::CtrlHeld([](const ControllerSnapshot& s) { return input::CtrlX(s) < -input::T; }) ||
           input::CtrlDPadLeft();
}
bool InputState::DownHeld() {
    const bool pad =
        ThumbstickMode ? input::Pad().ThumbSticks.Left.Y < -input::T : input::Pressed(input::Pad().DPad.Down);
    return input::KeyHeld(DownKey) || pad ||
           input::CtrlHeld([](const ControllerSnapshot& s) { return input::CtrlY(s) < -input::T; }) ||
           input::CtrlDPadDown();
}
// The same sources and limit as RightHeld, without the lock.
bool InputState::MenuRightHeld() {
    const bool pad =
        ThumbstickMode ? input::Pad().ThumbSticks.Left.X > input::T : input::Pressed(input::Pad().DPad.Right);
    return input::KeyHeld(RightKey) || pad ||
           input::CtrlHeld([](const ControllerSnapshot& s) { return input::CtrlX(s) > input::T; }) ||
           input::CtrlDPadRight();
}
bool InputState::MenuLeftHeld() {
    const bool pad = ThumbstickMode ? input::Pad().ThumbSticks.Left.X < -input::StickRelease
                                    : input::Pressed(input::Pad().DPad.Left);
    return input::KeyHeld(LeftKey) || pad ||
           input::CtrlHeld([](const ControllerSnapshot& s) { return input::CtrlX(s) < -input::StickRelease; }) ||
           input::CtrlDPadLeft();
}

// The four Look queries add the spare arrow keys to held queries that do not test the lock, so
// looking around works while the controls are locked.
bool InputState::LookRightHeld() { return MenuRightHeld() || input::ArrowHeld(fw::Keys::Right); }
bool InputState::LookLeftHeld() { return MenuLeftHeld() || input::ArrowHeld(fw::Keys::Left); }
bool InputState::LookUpHeld() { return UpHeld() || input::ArrowHeld(fw::Keys::Up); }
bool InputState::LookDownHeld() { return DownHeld() || input::ArrowHeld(fw::Keys::Down); }

// "Free" answers need every source released; a controller without a snapshot counts as released.
bool InputState::UpReleased() {
    // Released is a state here, not the moment of letting go: it stays true for as long as the
    // control rests. The stick is measured against StickRelease, where UpHeld uses T, so the two
    // need not be exact opposites.
    const bool pad =
        ThumbstickMode ? input::Pad().ThumbSticks.Left.Y < input::StickRelease : !input::Pressed(input::Pad().DPad.Up);
    // The snapshot is tested first, so the reads after it run only when there is one.
    return input::KeyFree(UpKey) && pad &&
           (!input::Ctrl() || (input::CtrlY(*input::Ctrl()) < input::StickRelease && !input::Ctrl()->DPad.Up));
}
// RightHeld wants more than T and this wants less, so a stick exactly at T is neither held nor
// released. The lock is not tested here.
bool InputState::RightReleased() {
    const bool pad =
        ThumbstickMode ? input::Pad().ThumbSticks.Left.X < input::T : !input::Pressed(input::Pad().DPad.Right);
    return input::KeyFree(RightKey) && pad &&
           (!input::Ctrl() || (input::CtrlX(*input::Ctrl()) < input::T && !input::Ctrl()->DPad.Right));
}
bool InputState::LeftReleased() {
    // Leftward values are negative: if T were 0.5, a reading of -0.3 would be free and -0.7 would
    // not.
    const bool pad =
        ThumbstickMode ? input::Pad().ThumbSticks.Left.X > -input::T : !input::Pressed(input::Pad().DPad.Left);
    return input::KeyFree(LeftKey) && pad &&
           (!input::Ctrl() || (input::CtrlX(*input::Ctrl()) > -input::T && !input::Ctrl()->DPad.Left));
}
bool InputState::DownReleased() {
    // The sign is turned for the downward push, and the limit is StickRelease as in UpReleased.
    const bool pad = ThumbstickMode ? input::Pad().ThumbSticks.Left.Y > -input::StickRelease
                                    : !input::Pressed(input::Pad().DPad.Down);
    return input::KeyFree(DownKey) && pad &&
           (!input::Ctrl() || (input::CtrlY(*input::Ctrl()) > -input::StickRelease && !input::Ctrl()->DPad.Down));
}

// Takes the pad's d-pad and its stick together, whatever ThumbstickMode says, and the spare arrow
// key besides. The stick is measured against Tap instead of T.
bool InputState::UpTapped() {
    if (ControlsLocked()) return false;
    return input::KeyEdge(UpKey) || input::ArrowEdge(fw::Keys::Up) ||
           input::Edge(input::Pad().DPad.Up, input::PadBefore().DPad.Up) || input::PadStickYAbove(input::Tap) ||
           input::CtrlYAbove(input::Tap) || input::CtrlDPadUpEdge();
}
bool InputState::RightTapped() {
    if (ControlsLocked()) return false;
    return input::KeyEdge(RightKey) || input::ArrowEdge(fw::Keys::Right) ||
           input::Edge(input::Pad().DPad.Right, input::PadBefore().DPad.Right) || input::PadStickXAbove(input::Tap) ||
           input::CtrlXAbove(input::Tap) || input::CtrlDPadRightEdge();
}
bool InputState::LeftTapped() {
    if (ControlsLocked()) return false;
    return input::KeyEdge(LeftKey) || input::ArrowEdge(fw::Keys::Left) ||
           input::Edge(input::Pad().DPad.Left, input::PadBefore().DPad.Left) || input::PadStickXBelow(input::Tap) ||
           input::CtrlXBelow(input::Tap) || input::CtrlDPadLeftEdge();
}
bool InputState::DownTapped() {
    if (ControlsLocked()) return false;
    return input::KeyEdge(DownKey) || input::ArrowEdge(fw::Keys::Down) ||
           input::Edge(input::Pad().DPad.Down, input::PadBefore().DPad.Down) || input::PadStickYBelow(input::Tap) ||
           input::CtrlYBelow(input::Tap) || input::CtrlDPadDownEdge();
}

bool InputState::PadAPressed() {
    return input::Edge(input::Pad().Buttons.A, input::PadBefore().Buttons.A) ||
           input::CtrlEdge([](const ControllerSnapshot& s) { return s.ButtonA; });
}
bool InputState::PadAPressedGated() { return !ControlsLocked() && PadAPressed(); }
bool InputState::PadBPressedGated() { return !ControlsLocked() && PadBPressed(); }
// The same two buttons as ActionCPressed, but without its key.
bool InputState::PadYPressedGated() {
    if (ControlsLocked()) return false;
    return input::Edge(input::Pad().Buttons.Y, input::PadBefore().Buttons.Y) ||
           input::CtrlEdge([](const ControllerSnapshot& s) { return s.ButtonY; });
}
// The hardware controller is not asked here; its pause request reaches the game through
// ControllerPausePending.
bool InputState::PadStartPressedGated() {
    return !ControlsLocked() && input::Edge(input::Pad().Buttons.Start, input::PadBefore().Buttons.Start);
}

// The lock is the only thing added to JumpPressedAny, so a new source for the jump belongs there.
bool InputState::JumpPressed() { return !ControlsLocked() && JumpPressedAny(); }
bool InputState::JumpHeld() {
    if (ControlsLocked()) return false;
    return input::KeyHeld(JumpKey) || input::Pressed(input::Pad().Buttons.A) ||
           input::CtrlHeld([](const ControllerSnapshot& s) { return s.ButtonA; });
}
// While the controls are locked both this and JumpHeld answer no, so a no from one must not be
// read as a yes from the other.
bool InputState::JumpReleased() {
    if (ControlsLocked()) return false;
    return input::KeyFree(JumpKey) && !input::Pressed(input::Pad().Buttons.A) &&
           !(input::Ctrl() && input::Ctrl()->ButtonA);
}
// Asks the dash key and the left shoulder, not the A button that its name suggests.
bool InputState::ActionAPressed() {
    if (ControlsLocked()) return false;
    return input::KeyEdge(DashKey) ||
           input::Edge(input::Pad().Buttons.LeftShoulder, input::PadBefore().Buttons.LeftShoulder) ||
           input::CtrlEdge([](const ControllerSnapshot& s) { return s.LeftShoulder; });
}

bool InputState::PausePressed() {
    // Returns before the controller's request is looked at, so a request made in the same frame
    // stays for the next call.
    if (input::KeyEdge(PauseKey) || input::Edge(input::Pad().Buttons.Start, input::PadBefore().Buttons.Start))
        return true;
    // Takes and clears the request in one atomic step, so it answers a single call. The key and
    // Start, by contrast, answer each call within their frame.
    bool expected = true;
    return ControllerPausePending.compare_exchange_strong(expected, false);
}

// The pad's Back button also answers CancelPressed, so a screen that asks both gets both from one
// press.
bool InputState::MapPressed() {
    return input::KeyEdge(MapKey) || input::Edge(input::Pad().Buttons.Back, input::PadBefore().Buttons.Back);
}

// Space and Enter are fixed, so a menu can be confirmed whatever keys the player has bound.
bool InputState::ConfirmPressed() {
    return input::KeyEdge(fw::Keys::Space) || input::KeyEdge(fw::Keys::Enter) ||
           input::Edge(input::Pad().Buttons.A, input::PadBefore().Buttons.A) ||
           input::CtrlEdge([](const ControllerSnapshot& s) { return s.ButtonA; });
}

// These keys are fixed too, and no lock is tested, so the way out of a menu does not depend on the
// bindings.
bool InputState::CancelPressed() {
    return input::KeyEdge(fw::Keys::B) || input::KeyEdge(fw::Keys::Escape) || input::KeyEdge(fw::Keys::Back) ||
           input::Edge(input::Pad().Buttons.B, input::PadBefore().Buttons.B) ||
           input::Edge(input::Pad().Buttons.Back, input::PadBefore().Buttons.Back) ||
           input::CtrlEdge([](const ControllerSnapshot& s) { return s.ButtonB; });
}

// The map's zoom: held, as the view glides while the key is down.
bool InputState::ZoomInHeld() {
    // The right shoulder also answers RightShoulderPressed, so asking both in one place makes one
    // button do two things.
    return input::KeyHeld(fw::Keys::OemPlus) || input::KeyHeld(fw::Keys::Add) || input::KeyHeld(fw::Keys::PageUp) ||
           input::Pressed(input::Pad().Buttons.RightShoulder) ||
           input::CtrlHeld([](const ControllerSnapshot& s) { return s.RightShoulder; });
}

// The left shoulder is also the dash button of ActionAPressed. With both zoom controls held both
// queries say yes, which leaves the caller to settle the direction.
bool InputState::ZoomOutHeld() {
    return input::KeyHeld(fw::Keys::OemMinus) || input::KeyHeld(fw::Keys::Subtract) ||
           input::KeyHeld(fw::Keys::PageDown) || input::Pressed(input::Pad().Buttons.LeftShoulder) ||
           input::CtrlHeld([](const ControllerSnapshot& s) { return s.LeftShoulder; });
}

// Reads the C key itself, not the FireKey binding behind ActionCPressed, and pairs it with the X
// button.
bool InputState::KeyCPressed() {
    return input::KeyEdge(fw::Keys::C) || input::Edge(input::Pad().Buttons.X, input::PadBefore().Buttons.X) ||
           input::CtrlEdge([](const ControllerSnapshot& s) { return s.ButtonX; });
}

// Any in these names means that the lock is not tested, not that any key will do.
bool InputState::JumpPressedAny() {
    return input::KeyEdge(JumpKey) || input::Edge(input::Pad().Buttons.A, input::PadBefore().Buttons.A) ||
           input::CtrlEdge([](const ControllerSnapshot& s) { return s.ButtonA; });
}

bool InputState::JumpReleasedAny() {
    if (input::Ctrl() && !input::Ctrl()->ButtonA) return true;
    return input::KeyFree(JumpKey) && !input::Pressed(input::Pad().Buttons.A);
}

bool InputState::ActionXPressedAny() {
    return input::KeyEdge(SpecialKey) || input::Edge(input::Pad().Buttons.X, input::PadBefore().Buttons.X) ||
           input::CtrlEdge([](const ControllerSnapshot& s) { return s.ButtonX; });
}

// Does not look at ActionConsumed either, so it can still say yes in a frame whose action has been
// used up.
bool InputState::ActionSpacePressedAny() {
    return input::KeyEdge(ActionKey) ||
           (ThumbstickMode && input::Edge(input::Pad().DPad.Up, input::PadBefore().DPad.Up)) ||
           input::CtrlEdge([](const ControllerSnapshot& s) { return s.DPad.Up; });
}

// The same sources as ActionCPressed, without the lock.
bool InputState::ActionCPressedAny() {
    return input::KeyEdge(FireKey) || input::Edge(input::Pad().Buttons.Y, input::PadBefore().Buttons.Y) ||
           input::CtrlEdge([](const ControllerSnapshot& s) { return s.ButtonY; });
}

}  // namespace game
