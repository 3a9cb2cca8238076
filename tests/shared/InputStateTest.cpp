/*
 * Checks how the game turns keyboard, pad, hardware controller and touch input into yes-or-no
 * queries such as jump pressed or menu right held. Most tests write the static fields of
 * InputState directly, one value for this frame and one for the last, and then ask a query, so no
 * polling is involved. The others feed events in through fw::input or SDL's virtual controller and
 * must then call NewFrame and Poll, in that order, before a query can see them. All of this state
 * is static and outlives a single check, so the tests that loop over queries reset it before each
 * row. The player's lock, the pause menu's open flag and the consumed-action flag act as gates on
 * some queries and not on others.
 */
#include <functional>

#include <gtest/gtest.h>

#include "fw/ExtendedGamepad.h"
#include "fw/GameController.h"
#include "fw/Input.h"
#include "fw/VirtualControllerSupport.h"
#include "player/Player.h"
#include "shared/InputState.h"
#include "shell/MainGame.h"
#include "ui/PauseMenu.h"

namespace {

using fw::ButtonState;
using fw::Keys;
using game::InputState;
using game::MainGame;

constexpr ButtonState P = ButtonState::Pressed;

// Fixture for all the tests here. It holds no members of its own: what a test works on are the
// statics of MainGame and InputState.
class InputStateTest : public ::testing::Test {
protected:
    // GoogleTest runs this before each test, and the table loops call it again by hand after a
    // reset. Fresh objects mean that a lock or an open pause menu set on the old ones is gone.
    // Only these two pointers are replaced here; key bindings, snapshots and flags of InputState
    // are not touched.
    void SetUp() override {
        MainGame::PlayerInstance = std::make_shared<game::Player>();
        MainGame::PauseMenuInstance = std::make_shared<game::PauseMenu>();
    }
};

// One row of the game-action table: a setup of this and last frame, a query and its answer.
struct ActionCase {
    // Printed when the row fails; since every row shares one EXPECT_EQ, this is what tells them
    // apart.
    const char* Name;
    // Runs after the reset and SetUp, so it needs to write only what differs from a fresh state.
    std::function<void()> Setup;
    // Asked once, right after Setup, with no Poll between, so the query sees exactly the states
    // that were written.
    std::function<bool()> Query;
    bool Expected;
};

// Adds a key to this frame's state and leaves the ones already set. To let go of keys a test
// assigns a new KeyboardState. With nothing set in the previous state, a key set here reads as an
// edge.
void KeyNow(Keys k) { InputState::CurrentKeyboardState.Set(k, true); }
void KeyBefore(Keys k) { InputState::PreviousKeyboardState.Set(k, true); }
// Negative x is left and negative y is down, as the stick rows of the table show. This is the
// pad's stick; the hardware controller's stick lives in the snapshots.
void StickNow(float x, float y) { InputState::CurrentPadState.ThumbSticks.Left = fw::Vector2(x, y); }
void StickBefore(float x, float y) { InputState::PreviousPadState.ThumbSticks.Left = fw::Vector2(x, y); }
// Replaces both controller snapshots. A null callback leaves that frame's snapshot at its
// defaults, so two nulls mean a controller that is there with nothing pressed. That differs from
// no controller at all, which a test gets by resetting CurrentSnapshot.
void Snapshots(const std::function<void(game::ControllerSnapshot&)>& now,
               const std::function<void(game::ControllerSnapshot&)>& before) {
    game::ControllerSnapshot n, b;
    if (now) now(n);
    if (before) before(b);
    InputState::CurrentSnapshot = n;
    InputState::PreviousSnapshot = b;
}
// Writes through PlayerInstance, so it may run only once SetUp has made a player.
void Lock() { MainGame::PlayerInstance->ControlsLocked = true; }

// Each row pins one rule of a query. Where two rows share a setup and differ in the query, as with
// the consumed flag, the pair shows which queries a gate covers and which it leaves alone.
TEST_F(InputStateTest, GameActionTable) {
    // Several stick rows use -0.25 because it falls between two limits. It is past Down's -0.2, so
    // down is not released, but short of Left's -0.3, so left is. The menu's left already counts
    // as held from 0.2, while its right needs 0.3 and ignores 0.25.
    const ActionCase cases[] = {
        // Keyboard edges against held keys.
        {"jump key edge", [] { KeyNow(Keys::Z); }, InputState::JumpPressed, true},
        {"jump key held is no edge",
         [] {
             KeyNow(Keys::Z);
             KeyBefore(Keys::Z);
         },
         InputState::JumpPressed, false},
        {"jump key held",
         [] {
             KeyNow(Keys::Z);
             KeyBefore(Keys::Z);
         },
         InputState::JumpHeld, true},
        {"rebound jump key",
         [] {
             // The binding is static and would outlast this row. Later rows press Z and expect a
             // jump, so they depend on the reset at the top of the loop to bring the default key
             // back.
             InputState::JumpKey = Keys::K;
             KeyNow(Keys::K);
         },
         InputState::JumpPressed, true},
        // Thumbstick mode: pad d-pad up is the action, the stick moves.
        {"dpad up is action in stick mode", [] { InputState::CurrentPadState.DPad.Up = P; },
         InputState::ActionSpacePressed, true},
        {"dpad up is not up in stick mode", [] { InputState::CurrentPadState.DPad.Up = P; }, InputState::UpPressed,
         false},
        {"dpad up is up in dpad mode",
         [] {
             // The fresh state is thumbstick mode, which the two rows before this rely on; d-pad
             // mode has to be switched on here.
             InputState::ThumbstickMode = false;
             InputState::CurrentPadState.DPad.Up = P;
         },
         InputState::UpPressed, true},
        {"no pad action in dpad mode",
         [] {
             InputState::ThumbstickMode = false;
             InputState::CurrentPadState.DPad.Up = P;
         },
         InputState::ActionSpacePressed, false},
        // Stick thresholds and crossings.
        {"stick held at 0.3 is not held",
         [] {
             // The limit itself does not count: right is held only beyond 0.3.
             StickNow(0.3f, 0);
             StickBefore(0.3f, 0);
         },
         InputState::RightHeld, false},
        {"stick held at 0.3 is no press",
         [] {
             StickNow(0.3f, 0);
             StickBefore(0.3f, 0);
         },
         InputState::RightPressed, false},
        {"stick 0.29 to 0.31 presses",
         [] {
             // A press needs the two frames on either side of 0.3: 0.29 before is still short of
             // it, 0.31 now is past it. In the next row both 0.31 and 0.5 are past it, so the
             // stick moves further without a new press.
             StickNow(0.31f, 0);
             StickBefore(0.29f, 0);
         },
         InputState::RightPressed, true},
        {"stick 0.31 to 0.5 does not",
         [] {
             StickNow(0.5f, 0);
             StickBefore(0.31f, 0);
         },
         InputState::RightPressed, false},
        {"down released above -0.2", [] { StickNow(0, -0.19f); }, InputState::DownReleased, true},
        {"down not released at -0.25", [] { StickNow(0, -0.25f); }, InputState::DownReleased, false},
        {"left released needs -0.3", [] { StickNow(-0.25f, 0); }, InputState::LeftReleased, true},
        {"menu left held from 0.2", [] { StickNow(-0.25f, 0); }, InputState::MenuLeftHeld, true},
        {"menu right held needs 0.3", [] { StickNow(0.25f, 0); }, InputState::MenuRightHeld, false},
        {"tap needs 0.7 crossing",
         [] {
             // Both values are beyond 0.3, so this would be no press for RightPressed; the tap has
             // its own, higher limit, and 0.5 to 0.75 crosses 0.7.
             StickNow(0.75f, 0);
             StickBefore(0.5f, 0);
         },
         InputState::RightTapped, true},
        {"tap dpad whatever the mode", [] { InputState::CurrentPadState.DPad.Left = P; }, InputState::LeftTapped, true},
        // Triggers: at least 0.9 now and at most 0.9 before.
        {"trigger resting at 0.9 fires",
         [] {
             // Both limits include 0.9, so a trigger standing exactly there satisfies the test for
             // now and the one for before, and fires without having moved.
             InputState::CurrentPadState.Triggers.Left = 0.9f;
             InputState::PreviousPadState.Triggers.Left = 0.9f;
         },
         InputState::ActionSPressed, true},
        {"trigger above before does not",
         [] {
             // Fully pulled now, but 0.95 in the last frame is already above 0.9, so this counts
             // as held and not as a new pull.
             InputState::CurrentPadState.Triggers.Right = 1.0f;
             InputState::PreviousPadState.Triggers.Right = 0.95f;
         },
         InputState::ActionDPressed, false},
        // Gate L: locked controls, unless the pause menu is open.
        {"locked blocks jump",
         [] {
             Lock();
             KeyNow(Keys::Z);
         },
         InputState::JumpPressed, false},
        {"locked blocks right held",
         [] {
             Lock();
             KeyNow(Keys::Right);
         },
         InputState::RightHeld, false},
        {"locked leaves up held",
         [] {
             Lock();
             KeyNow(Keys::Up);
         },
         InputState::UpHeld, true},
        {"locked leaves down held",
         [] {
             Lock();
             KeyNow(Keys::Down);
         },
         InputState::DownHeld, true},
        {"locked but paused lets through",
         [] {
             Lock();
             // The lock stays on; the open menu alone lifts its effect, so the player can still
             // work the menu.
             MainGame::PauseMenuInstance->IsOpen = true;
             KeyNow(Keys::Z);
         },
         InputState::JumpPressed, true},
        {"locked leaves the ungated twin",
         [] {
             Lock();
             KeyNow(Keys::Z);
         },
         InputState::JumpPressedAny, true},
        // Gate C: a consumed action press.
        {"consumed blocks action",
         [] {
             // Up is blocked by the same flag as the action key, while the Any and Menu queries
             // ignore it, as the rows below show.
             InputState::ActionConsumed = true;
             KeyNow(Keys::Space);
         },
         InputState::ActionSpacePressed, false},
        {"consumed blocks up",
         [] {
             InputState::ActionConsumed = true;
             KeyNow(Keys::Up);
         },
         InputState::UpPressed, false},
        {"consumed leaves action any",
         [] {
             InputState::ActionConsumed = true;
             KeyNow(Keys::Space);
         },
         InputState::ActionSpacePressedAny, true},
        {"consumed leaves menu up",
         [] {
             InputState::ActionConsumed = true;
             KeyNow(Keys::Up);
         },
         InputState::MenuUpPressed, true},
        // Hardware controller.
        {"controller dpad up held is action every frame",
         [] { Snapshots([](auto& s) { s.DPad.Up = true; }, [](auto& s) { s.DPad.Up = true; }); },
         InputState::ActionSpacePressed, true},
        {"controller dpad up held is no edge for the twin",
         [] { Snapshots([](auto& s) { s.DPad.Up = true; }, [](auto& s) { s.DPad.Up = true; }); },
         InputState::ActionSpacePressedAny, false},
        {"controller A edge jumps", [] { Snapshots([](auto& s) { s.ButtonA = true; }, nullptr); },
         InputState::JumpPressed, true},
        {"controller stick crossing",
         [] { Snapshots([](auto& s) { *s.LeftStick.YAxis = game::ControllerAxis(-0.5f); }, nullptr); },
         InputState::DownPressed, true},
        {"controller A clear releases jump whatever the keys",
         [] {
             // The key and the pad's A both say held, yet the answer is released: with a
             // controller present, its clear A button is enough for JumpReleasedAny. The gated
             // JumpReleased in the next row is stricter, and there the held key alone keeps it
             // false.
             KeyNow(Keys::Z);
             InputState::CurrentPadState.Buttons.A = P;
             Snapshots(nullptr, nullptr);
         },
         InputState::JumpReleasedAny, true},
        {"gated jump released needs every source",
         [] {
             KeyNow(Keys::Z);
             Snapshots(nullptr, nullptr);
         },
         InputState::JumpReleased, false},
        {"no controller counts as released", [] { InputState::CurrentSnapshot.reset(); }, InputState::UpReleased, true},
        // Fixed keys of the menus.
        {"enter confirms", [] { KeyNow(Keys::Enter); }, InputState::ConfirmPressed, true},
        {"escape cancels", [] { KeyNow(Keys::Escape); }, InputState::CancelPressed, true},
        {"pad back cancels", [] { InputState::CurrentPadState.Buttons.Back = P; }, InputState::CancelPressed, true},
        {"pad back opens the map", [] { InputState::CurrentPadState.Buttons.Back = P; }, InputState::MapPressed, true},
        {"pad start pauses", [] { InputState::CurrentPadState.Buttons.Start = P; }, InputState::PausePressed, true},
    };
    for (const ActionCase& c : cases) {
        MainGame::ResetSharedState();  // each case starts afresh, as a test of its own would
        // Must follow the reset and come before Setup, which may lock the player or open the pause
        // menu and needs the new objects in place.
        SetUp();
        c.Setup();
        EXPECT_EQ(c.Query(), c.Expected) << c.Name;
    }
}

// A pause raised by the controller is kept as a pending flag until a PausePressed has to rely on
// it. If a key already answers the query, the flag stays for the next one.
TEST_F(InputStateTest, ControllerPauseIsConsumedOnlyWhenNothingElseFired) {
    InputState::TogglePauseFlag();
    KeyNow(Keys::P);
    EXPECT_TRUE(InputState::PausePressed());
    EXPECT_TRUE(InputState::ControllerPausePending);  // left for a later query
    // No Poll runs here to move P into the previous state, so the key would go on reading as an
    // edge and the pending flag would never be reached. Clearing the keyboard leaves the flag as
    // the only source.
    InputState::CurrentKeyboardState = fw::KeyboardState();
    EXPECT_TRUE(InputState::PausePressed());
    EXPECT_FALSE(InputState::ControllerPausePending);
    EXPECT_FALSE(InputState::PausePressed());
    // Two presses before any query cancel out.
    InputState::TogglePauseFlag();
    // The call flips the flag and does not count presses: false to true to false, so nothing is
    // pending.
    InputState::TogglePauseFlag();
    EXPECT_FALSE(InputState::PausePressed());
}

TEST_F(InputStateTest, TouchQueriesTakeTheFirstReleasedTouch) {
    // With no released touch the position is (-1, -1), so callers can tell it from a real point on
    // the screen.
    EXPECT_FALSE(InputState::TouchReleased());
    EXPECT_EQ(InputState::TouchPositions(), fw::Vector2(-1.0f, -1.0f));
    // The order in the collection decides. Touch 1 is skipped because it is only moving, touch 2
    // is the first released one and gives (100, 50), and touch 3 is never reached.
    InputState::TouchState = fw::TouchCollection({{1, {10, 10}, fw::TouchLocationState::Moved},
                                                  {2, {100, 50}, fw::TouchLocationState::Released},
                                                  {3, {300, 60}, fw::TouchLocationState::Released}});
    EXPECT_TRUE(InputState::TouchReleased());
    EXPECT_EQ(InputState::TouchPositions(), fw::Vector2(100.0f, 50.0f));  // no resolution: as reported
}

// Follows Z through three frames: pressed, held, released. Poll turns this frame's state into the
// last one's, so an edge lasts exactly one poll.
TEST_F(InputStateTest, PollMovesStatesClearsTheConsumedFlagAndDecidesThePad) {
    InputState::ActionConsumed = true;
    fw::input::KeyDown(Keys::Z);
    // Key events are taken into a frame here, and Poll then reads that frame. The number is a
    // running time, growing by 16 for each frame.
    fw::input::NewFrame(16);
    InputState::Poll();
    EXPECT_FALSE(InputState::ActionConsumed);
    EXPECT_TRUE(InputState::KeyPressed(Keys::Z));
    EXPECT_FALSE(InputState::PadActive);  // a key clears it
    // No key event comes in between, so Z is down in both states: still down, no longer pressed.
    fw::input::NewFrame(32);
    InputState::Poll();
    EXPECT_TRUE(InputState::KeyDown(Keys::Z));
    EXPECT_FALSE(InputState::KeyPressed(Keys::Z));
    fw::input::KeyUp(Keys::Z);
    fw::input::NewFrame(48);
    InputState::Poll();
    EXPECT_TRUE(InputState::KeyReleased(Keys::Z));
}

// A controller that appears with A already down has no earlier frame to compare with, so A is held
// without being pressed. When it disappears, the held button must drop without leaving a press
// behind.
TEST_F(InputStateTest, FirstControllerFrameReportsNoEdgeAndDisconnectLetsGoOfItsButtons) {
    fw::input::ControllerButton("a", true);
    fw::input::NewFrame(16);
    InputState::Poll();
    ASSERT_TRUE(InputState::CurrentSnapshot.has_value());
    EXPECT_TRUE(InputState::JumpHeld());
    EXPECT_FALSE(InputState::JumpPressed());  // both snapshots from the same state
    // Guards the front() on the next line, which is undefined on an empty list.
    ASSERT_FALSE(InputState::ControllerList.empty());
    EXPECT_TRUE(static_cast<bool>(InputState::ControllerList.front()->ControllerPausedHandler));

    // Gone while A is held: nothing it held stays held, and the frame says it went (play pauses).
    fw::input::ControllerConnected(false);
    fw::input::NewFrame(32);
    InputState::Poll();
    EXPECT_FALSE(InputState::JumpHeld());
    EXPECT_FALSE(InputState::JumpPressed());
    EXPECT_TRUE(InputState::ControllerUnplugged);
    fw::input::NewFrame(48);
    InputState::Poll();
    EXPECT_FALSE(InputState::ControllerUnplugged) << "for the frame it went only";
}

// A controller whose last frame brought a press, then unplugged: the press is not seen again and
// again in the frames after.
TEST_F(InputStateTest, AnUnpluggedControllersLastPressDoesNotRepeat) {
    // Sending a release first makes the controller known with nothing held. Its first frame can
    // bring no edge, so a press sent at once would be held but never tapped.
    fw::input::ControllerButton("dpright", false);
    fw::input::NewFrame(16);
    InputState::Poll();
    fw::input::ControllerButton("dpright", true);
    fw::input::NewFrame(32);
    InputState::Poll();
    EXPECT_TRUE(InputState::RightTapped());
    fw::input::ControllerConnected(false);
    // Frames 3 to 5 carry the clock on from 16 and 32 to 48, 64 and 80. If the last two snapshots
    // were merely left standing, clear before and right now, each of these frames would report the
    // tap once more.
    for (int frame = 3; frame < 6; ++frame) {
        fw::input::NewFrame(16 * frame);
        InputState::Poll();
        EXPECT_FALSE(InputState::RightTapped()) << frame;
        EXPECT_FALSE(InputState::RightHeld()) << frame;
    }
}

// The controller's d-pad moves the player and the menus as its stick does; its Up stays the action.
TEST_F(InputStateTest, TheControllersDPadIsADirectionForPlayAndMenus) {
    using Flag = bool game::ControllerStick::*;
    const struct {
        const char* Name;
        // Pointer to member, so one loop body can set any of the four directions on the
        // controller's d-pad.
        Flag Direction;
        bool (*Pressed)();
        bool (*Held)();
        bool (*Tapped)();
        bool (*Released)();
    } rows[] = {
        {"up", &game::ControllerStick::Up, InputState::UpPressed, InputState::UpHeld, InputState::UpTapped,
         InputState::UpReleased},
        {"down", &game::ControllerStick::Down, InputState::DownPressed, InputState::DownHeld, InputState::DownTapped,
         InputState::DownReleased},
        {"left", &game::ControllerStick::Left, InputState::LeftPressed, InputState::LeftHeld, InputState::LeftTapped,
         InputState::LeftReleased},
        {"right", &game::ControllerStick::Right, InputState::RightPressed, InputState::RightHeld,
         InputState::RightTapped, InputState::RightReleased},
    };
    for (const auto& r : rows) {
        MainGame::ResetSharedState();
        SetUp();
        // Each row goes through three pairs of frames: newly down, down in both, and let go. The
        // first must give a press and a tap, the second only the hold, the third the release.
        Snapshots([&](auto& s) { s.DPad.*r.Direction = true; }, nullptr);
        EXPECT_TRUE(r.Pressed()) << r.Name;
        EXPECT_TRUE(r.Held()) << r.Name;
        EXPECT_TRUE(r.Tapped()) << r.Name;
        EXPECT_FALSE(r.Released()) << r.Name;
        Snapshots([&](auto& s) { s.DPad.*r.Direction = true; }, [&](auto& s) { s.DPad.*r.Direction = true; });
        EXPECT_FALSE(r.Pressed()) << r.Name << ": held is no new press";
        EXPECT_FALSE(r.Tapped()) << r.Name << ": held is no new tap";
        EXPECT_TRUE(r.Held()) << r.Name;
        Snapshots(nullptr, [&](auto& s) { s.DPad.*r.Direction = true; });
        EXPECT_TRUE(r.Released()) << r.Name;
    }
    Snapshots([](auto& s) { s.DPad.Up = true; }, nullptr);
    EXPECT_TRUE(InputState::ActionSpacePressed()) << "d-pad up still talks and opens";
    Snapshots([](auto& s) { s.DPad.Right = true; }, nullptr);
    EXPECT_TRUE(InputState::MenuRightHeld());
    // The snapshot still has d-pad right down, so only the lock can turn RightHeld off.
    Lock();
    EXPECT_FALSE(InputState::RightHeld()) << "locked controls lock the d-pad too";
}

// SDL's own virtual controller, plugged in and its d-pad pressed as a player's would be: the game's
// menus and movement take it, from SDL's events through the bridge and the poll.
TEST_F(InputStateTest, ARealControllersDPadReachesTheGame) {
    fwtest::VirtualController virtualPad;
    // Stops the test with SDL's own message if the device could not be made; nothing after this
    // works without one.
    ASSERT_GE(virtualPad.Index(), 0) << SDL_GetError();
    int64_t ms = 0;
    // One whole frame in the order the data travels: SDL's events are pumped, NewFrame takes them
    // in, Poll makes them visible to the queries. A Press or Unplug has no effect on a query until
    // this has run. The time is captured by reference, so it keeps growing from call to call.
    const auto frame = [&ms] {
        fwtest::VirtualController::Pump();
        fw::input::NewFrame(ms += 16);
        InputState::Poll();
    };
    frame();
    frame();  // the controller's first frame counts no press
    ASSERT_FALSE(InputState::ControllerList.empty());
    // Press addresses the device by this id, which is known only once Poll has listed the
    // controller.
    const int64_t id = InputState::ControllerList.front()->DeviceId();
    fwtest::VirtualController::Press(id, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    frame();
    EXPECT_TRUE(InputState::DownTapped()) << "the menus";
    EXPECT_TRUE(InputState::DownHeld()) << "crouch and climb";
    // Both changes fall into the same frame, so one poll must see down let go and right taken up.
    fwtest::VirtualController::Press(id, SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    fwtest::VirtualController::Press(id, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    frame();
    EXPECT_TRUE(InputState::RightHeld()) << "walking";
    EXPECT_FALSE(InputState::DownHeld());
    // Right is still pressed at this point, which is what gives the check for a stuck direction
    // its meaning.
    virtualPad.Unplug();
    frame();
    EXPECT_TRUE(InputState::ControllerUnplugged);
    EXPECT_FALSE(InputState::RightHeld()) << "nothing stays held once it is gone";
}

// Directions bound to letters leave the arrows to the menus; an arrow bound to a direction answers
// only as that direction.
TEST_F(InputStateTest, TheArrowsMoveTheMenusWhateverTheDirectionsAreBoundTo) {
    // Menus listen to the tapped queries and play to the held ones, so an arrow without a binding
    // may answer the first but not the second.
    InputState::UpKey = Keys::W;
    InputState::DownKey = Keys::S;
    KeyNow(Keys::Down);
    EXPECT_TRUE(InputState::DownTapped());
    EXPECT_FALSE(InputState::DownHeld()) << "play still moves by the binding alone";
    // KeyNow only adds keys, so the Down arrow has to be dropped before the next one is tried. The
    // previous state stays empty throughout, which makes each key a new edge.
    InputState::CurrentKeyboardState = fw::KeyboardState();
    KeyNow(Keys::Up);
    EXPECT_TRUE(InputState::UpTapped());
    InputState::CurrentKeyboardState = fw::KeyboardState();
    KeyNow(Keys::W);
    EXPECT_TRUE(InputState::UpTapped());
    // Down given to the up arrow: that arrow is down in the menus, never up as well.
    InputState::DownKey = Keys::Up;
    // UpKey is still W, so nothing but its menu role could make the Up arrow mean up, and its
    // binding to down overrides that role.
    InputState::CurrentKeyboardState = fw::KeyboardState();
    KeyNow(Keys::Up);
    EXPECT_TRUE(InputState::DownTapped());
    EXPECT_FALSE(InputState::UpTapped());
}

// A click of the desktop's mouse acts as a tap in the menus but makes nobody a touch player: the
// on-screen pad stays hidden. A finger does.
TEST_F(InputStateTest, AMouseClickIsATapButNoSignOfTouchPlay) {
    // The last field is what separates the two kinds of touch: true for the mouse click here,
    // false for the finger below.
    fw::TouchLocation click{1, {100, 100}, fw::TouchLocationState::Pressed, true};
    InputState::TouchState = fw::TouchCollection({click});
    InputState::DecideTouchInUse();
    EXPECT_FALSE(InputState::TouchInUse);
    click.State = fw::TouchLocationState::Released;
    InputState::TouchState = fw::TouchCollection({click});
    // A released click counts like a released finger; only DecideTouchInUse looks at where the
    // touch came from.
    EXPECT_TRUE(InputState::TouchReleased());
    const fw::TouchLocation finger{2, {100, 100}, fw::TouchLocationState::Pressed, false};
    InputState::TouchState = fw::TouchCollection({finger});
    InputState::DecideTouchInUse();
    EXPECT_TRUE(InputState::TouchInUse);
}

TEST_F(InputStateTest, ControllerPauseHandlerTogglesThePendingPause) {
    // Any button will do: the event only serves to bring a controller into the list, with its
    // handler attached by Poll.
    fw::input::ControllerButton("a", true);
    fw::input::NewFrame(16);
    InputState::Poll();
    ASSERT_FALSE(InputState::ControllerList.empty());
    // Calls the handler directly, with the controller it belongs to. The flag starts out false, so
    // one toggle leaves a pause pending.
    InputState::ControllerList.front()->ControllerPausedHandler(*InputState::ControllerList.front());
    EXPECT_TRUE(InputState::ControllerPausePending);
}

// A snapshot reaches its axes through pointers, so a member-by-member copy of shared ones would
// let one frame's stick change another's. Copying and assigning must both give separate axes,
// which Snapshots relies on when it stores its local values as this frame and the last.
TEST_F(InputStateTest, SnapshotCopyKeepsItsValues) {
    fw::ExtendedGamepad profile;
    profile.ButtonA.IsPressed = true;
    profile.LeftThumbstick.XAxis.Value = 0.75f;
    game::ControllerSnapshot first(profile);
    game::ControllerSnapshot copy(first);
    // Changing the source afterwards, and then overwriting the first snapshot, must leave the copy
    // at A pressed and 0.75.
    profile.ButtonA.IsPressed = false;
    profile.LeftThumbstick.XAxis.Value = -1.0f;
    game::ControllerSnapshot second(profile);
    first = second;
    EXPECT_TRUE(copy.ButtonA);
    EXPECT_FLOAT_EQ(copy.LeftStick.XAxis->Value, 0.75f);
    EXPECT_FALSE(first.ButtonA);
    // Equal values would not be enough here: the addresses must differ, so that a later write to
    // one snapshot's axis cannot show in the other.
    EXPECT_NE(first.LeftStick.XAxis.get(), second.LeftStick.XAxis.get());
}

// DecidePadActive keeps its old answer unless something speaks against or for the pad. A key or a
// lost connection clears it, and stick movement on a connected pad sets it. The limit is
// exclusive: 0.2 on both axes does nothing, while -0.25 on one axis is enough.
TEST_F(InputStateTest, PadActiveFollowsKeysAndPadMovementBeyondTheDeadZone) {
    struct Case {
        const char* Name;
        // The answer depends on the earlier one: with the pad connected, the stick at rest and no
        // key, true stays true.
        bool ActiveBefore;
        bool Connected;
        fw::Vector2 Stick;
        bool KeyDown;
        bool Expected;
    } cases[] = {
        {"key clears it even while the pad is connected", true, true, {0, 0}, true, false},
        {"a disconnected pad clears it", true, false, {0, 0}, false, false},
        {"stays while the pad is connected and no key", true, true, {0, 0}, false, true},
        {"movement of 0.2 does not set it", false, true, {0.2f, -0.2f}, false, false},
        {"movement beyond 0.2 sets it", false, true, {0.0f, -0.25f}, false, true},
        {"a disconnected pad never sets it", false, false, {0.9f, 0}, false, false},
    };
    for (const Case& c : cases) {
        // No shared reset in this loop, so each round writes the flag, the pad state and the
        // keyboard itself. The pad state is built new first, so that nothing from the row before
        // is left in it.
        InputState::PadActive = c.ActiveBefore;
        InputState::CurrentPadState = fw::GamePadState();
        InputState::CurrentPadState.IsConnected = c.Connected;
        InputState::CurrentPadState.ThumbSticks.Left = c.Stick;
        InputState::CurrentKeyboardState = c.KeyDown ? fw::KeyboardState({Keys::A}) : fw::KeyboardState();
        InputState::DecidePadActive();
        EXPECT_EQ(InputState::PadActive, c.Expected) << c.Name;
    }
}

}  // namespace
