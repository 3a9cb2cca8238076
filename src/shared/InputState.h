// The game's one input service: the keyboard, mouse, on-screen pad, touches and the first hardware
// controller, for this frame and the frame before, polled once per active frame, and one query
// per game action over the key bindings.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "fw/GamePadState.h"
#include "fw/KeyboardState.h"
#include "fw/Keys.h"
#include "fw/Math.h"
#include "fw/MouseState.h"
#include "fw/TouchCollection.h"
#include "shared/ControllerSnapshot.h"

namespace fw {
class GameController;
struct ExtendedGamepad;
}  // namespace fw

namespace game {

class InputState {
public:
    InputState() = delete;

    // The default copies of the thirteen rebindable bindings.
    struct KeyDefaults {
        fw::Keys LeftKey = fw::Keys::Left;
        fw::Keys RightKey = fw::Keys::Right;
        fw::Keys UpKey = fw::Keys::Up;
        fw::Keys DownKey = fw::Keys::Down;
        fw::Keys JumpKey = fw::Keys::Z;
        fw::Keys SpecialKey = fw::Keys::X;
        fw::Keys FireKey = fw::Keys::C;
        fw::Keys ThrowKey = fw::Keys::V;
        fw::Keys ActionKey = fw::Keys::Space;
        fw::Keys BeaconKey = fw::Keys::S;
        fw::Keys TeleportKey = fw::Keys::D;
        fw::Keys WheelKey = fw::Keys::F;
        fw::Keys DashKey = fw::Keys::A;
    };

    // ---- Polling --------------------------------------------------------------------------------
    // Once per active frame, before any screen updates.
    static void Poll();
    // Start-up: reads every source once into both its current and previous state and sets the
    // flags and bindings to their defaults. Also used by tests to start from a clean state.
    static void Initialize();
    // The hardware controller's pause button: inverts ControllerPausePending.
    static void TogglePauseFlag();
    // Copies DefaultKeys back into the thirteen rebindable bindings.
    static void RestoreDefaultKeys();

    // ---- Touches and raw queries ----------------------------------------------------------------
    static bool TouchReleased();
    // Virtual position of the first released touch, (-1, -1) when none.
    static fw::Vector2 TouchPositions();
    static bool KeyDown(fw::Keys key);
    static bool KeyUp(fw::Keys key);
    static bool KeyPressed(fw::Keys key);
    static bool KeyReleased(fw::Keys key);
    static bool WheelDown();
    static bool WheelUp();
    static bool LeftClicked();
    static bool LeftClickedAlt();
    static bool LeftDown();
    static bool MiddleClicked();
    static bool MiddleReleased();
    static bool MiddleDown();
    static bool RightDown();
    static bool RightButtonClicked();
    static bool RightButtonReleased();
    static fw::Vector2 MousePosition();

    // ---- Game actions ---------------------------------------------------------------------------
    static bool ActionSpacePressed();
    static bool ActionXPressed();
    static bool ActionCPressed();
    static bool ActionVPressed();
    static bool ActionSPressed();
    static bool ActionDPressed();
    static bool RightShoulderPressed();
    static bool UpPressed();
    static bool RightPressed();
    static bool LeftPressed();
    static bool DownPressed();
    static bool MenuUpPressed();
    static bool MenuDownPressed();
    static bool MenuRightPressed();
    static bool MenuLeftPressed();
    static bool PadBPressed();
    static bool UpHeld();
    static bool RightHeld();
    static bool LeftHeld();
    static bool DownHeld();
    static bool MenuRightHeld();
    static bool MenuLeftHeld();
    // A view that looks around (the world map): the bound direction keys, the stick or d-pad, and the
    // arrow keys whatever the directions are bound to, as the menus keep them.
    static bool LookRightHeld();
    static bool LookLeftHeld();
    static bool LookUpHeld();
    static bool LookDownHeld();
    static bool UpReleased();
    static bool RightReleased();
    static bool LeftReleased();
    static bool DownReleased();
    static bool UpTapped();
    static bool RightTapped();
    static bool LeftTapped();
    static bool DownTapped();
    static bool PadAPressed();
    static bool PadAPressedGated();
    static bool PadBPressedGated();
    static bool PadYPressedGated();
    static bool PadStartPressedGated();
    static bool JumpPressed();
    static bool JumpHeld();
    static bool JumpReleased();
    static bool ActionAPressed();
    // Consumes a pending controller pause when neither the key nor the pad's Start fired.
    static bool PausePressed();
    static bool MapPressed();
    static bool ConfirmPressed();
    static bool CancelPressed();
    // Zoom in: the plus keys or Page Up, the shoulder R; zoom out: minus, Page Down, shoulder L.
    static bool ZoomInHeld();
    static bool ZoomOutHeld();
    static bool KeyCPressed();
    static bool JumpPressedAny();
    static bool JumpReleasedAny();
    static bool ActionXPressedAny();
    static bool ActionSpacePressedAny();
    static bool ActionCPressedAny();

    // ---- Stored states, flags and key bindings, from the shared-state list -------------------------
#define INPUT_STATE(Type, Name, ...) static Type Name;
#include "shared/SharedStateList.h"

    // Pad stick and trigger thresholds of the queries.
    static constexpr float StickThreshold = 0.3f;
    static constexpr float StickReleaseThreshold = 0.2f;
    static constexpr float TapThreshold = 0.7f;
    static constexpr float TriggerThreshold = 0.9f;

    // The poll's step that decides PadActive from the current keyboard and pad states.
    static void DecidePadActive();
    // The poll's step that decides TouchInUse and ControllerInUse from this frame's touches, keys
    // and controller.
    static void DecideTouchInUse();
    // The poll's step that decides PointerInUse from this frame's mouse, keys and controller.
    static void DecidePointerInUse();

private:
    static void ReadControllers();
    // Gate L: the player's controls are locked and the pause menu is closed.
    static bool ControlsLocked();
    static bool UpPressedSources();
    static bool DownPressedSources();
    static bool RightPressedSources();
    static bool LeftPressedSources();
};

}  // namespace game
