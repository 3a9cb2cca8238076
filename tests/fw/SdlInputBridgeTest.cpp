/*
 * Feeds SDL events to the input bridge and checks what the keyboard, mouse, touch and game
 * controller classes then report. Events go in through ProcessSdlEvent, along with a function that
 * turns window points into back buffer pixels. The keyboard, mouse and touch tests then call Frame
 * before they read any state; the controller tests read the profile with no such step. All this
 * state is global, so the fixture clears it on both sides of a test.
 */
#include <gtest/gtest.h>

#include "fw/GameController.h"
#include "fw/Input.h"
#include "fw/Keyboard.h"
#include "fw/Mouse.h"
#include "fw/SdlInputBridge.h"
#include "fw/TouchPanel.h"
#include "fw/VirtualControllerSupport.h"

namespace fw {
namespace {

class SdlInputBridgeTest : public ::testing::Test {
protected:
    // Clearing here as well as in TearDown keeps a test independent of whatever ran earlier in the
    // same process.
    void SetUp() override {
        input::ResetAll();
        SdlInputBridge::MouseAsTouch = true;
    }
    void TearDown() override {
        // This also runs after tests that never called Start, so Shutdown has to cope with a
        // bridge that is not running.
        SdlInputBridge::Shutdown();
        input::ResetAll();
        SdlInputBridge::MouseAsTouch = true;
    }

    // A window shown at half the back buffer's size.
    static Vector2 Double(Vector2 p) { return p * 2.0f; }

    static SDL_Event Key(Uint32 type, SDL_Keycode sym, SDL_Scancode sc, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = sc;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        // Zero stands for an ordinary mouse. MouseEventsMadeFromTouchesAreNotCountedTwice
        // overwrites this field with SDL_TOUCH_MOUSEID, SDL's mark for a mouse event it made from
        // a touch.
        e.button.which = 0;
        return e;
    }
    // Each call passes a time 16 later than the last: 16, then 32, and so on. The count starts at
    // 0 again in every test, because GoogleTest builds a new fixture object for each.
    void Frame() { input::NewFrame(now_ += 16); }
    int64_t now_ = 0;
};

// Asks the mapping directly, with no event or frame. The table fixes the precedence: the keycode
// wins if it names a known key, and the scancode is the fallback. Two SDL keys may share one
// value, as both Return keys give Enter.
TEST_F(SdlInputBridgeTest, KeyMappingSpotChecks) {
    struct Case {
        SDL_Keycode sym;
        SDL_Scancode sc;
        Keys expected;
    };
    const Case cases[] = {
        {SDLK_a, SDL_SCANCODE_A, Keys::A},
        {SDLK_z, SDL_SCANCODE_Z, Keys::Z},
        {SDLK_z, SDL_SCANCODE_Y, Keys::Z},  // German layout: the letter counts, not the place
        {SDLK_0, SDL_SCANCODE_0, Keys::D0},
        {SDLK_9, SDL_SCANCODE_9, Keys::D9},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, Keys::Space},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, Keys::Enter},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, Keys::Enter},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, Keys::Escape},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, Keys::Back},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, Keys::Left},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, Keys::Down},
        {SDLK_F1, SDL_SCANCODE_F1, Keys::F1},
        {SDLK_F12, SDL_SCANCODE_F12, Keys::F12},
        {SDLK_F13, SDL_SCANCODE_F13, Keys::F13},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, Keys::NumPad0},
        {SDLK_KP_7, SDL_SCANCODE_KP_7, Keys::NumPad7},
        {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, Keys::Add},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, Keys::LeftShift},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, Keys::RightControl},
        {SDLK_COMMA, SDL_SCANCODE_COMMA, Keys::OemComma},
        {SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, Keys::OemTilde},
        {0x0444, SDL_SCANCODE_A, Keys::A},  // a Cyrillic layout: the key's place decides
        {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, Keys::None},
    };
    // EXPECT lets the remaining rows run after a mismatch. The key name in the message does not
    // tell the two z rows apart; the printed values have to.
    for (const Case& c : cases) EXPECT_EQ(SdlInputBridge::KeyFromSdl(c.sym, c.sc), c.expected) << SDL_GetKeyName(c.sym);
}

TEST_F(SdlInputBridgeTest, KeyEventsIgnoreRepeats) {
    ProcessSdlEvent(Key(SDL_KEYDOWN, SDLK_x, SDL_SCANCODE_X), Double);
    Frame();
    EXPECT_TRUE(Keyboard::GetState().IsKeyDown(Keys::X));
    ProcessSdlEvent(Key(SDL_KEYUP, SDLK_x, SDL_SCANCODE_X), Double);
    // The repeat comes after the key was let go. Were it taken as a press, X would stay down,
    // since no second key-up follows.
    ProcessSdlEvent(Key(SDL_KEYDOWN, SDLK_x, SDL_SCANCODE_X, 1), Double);  // a late auto-repeat
    Frame();
    EXPECT_TRUE(Keyboard::GetState().IsKeyUp(Keys::X));
}

// Follows one press, drag and release through both the mouse and the touch panel. Double turns the
// window point (100, 50) into (200, 100), and both must report the converted point.
TEST_F(SdlInputBridgeTest, LeftMouseButtonIsAlsoAFingerInBackBufferPixels) {
    ProcessSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50), Double);
    Frame();
    MouseState m = Mouse::GetState();
    EXPECT_EQ(m.X, 200);
    EXPECT_EQ(m.Y, 100);
    EXPECT_EQ(m.LeftButton, ButtonState::Pressed);
    TouchCollection t = TouchPanel::GetBackBufferState();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Position, Vector2(200, 100));
    EXPECT_EQ(t[0].State, TouchLocationState::Pressed);

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 110;
    move.motion.y = 60;
    // SDL sends the held buttons along with a motion as a mask. With the left one held, the finger
    // moves too: (110, 60) becomes (220, 120).
    move.motion.state = SDL_BUTTON_LMASK;
    ProcessSdlEvent(move, Double);
    Frame();
    EXPECT_EQ(TouchPanel::GetBackBufferState()[0].Position, Vector2(220, 120));

    ProcessSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 110, 60), Double);
    Frame();
    // A lifted finger stays listed for the frame after its release, in the Released state, so
    // there is still an entry to read here.
    EXPECT_EQ(TouchPanel::GetBackBufferState()[0].State, TouchLocationState::Released);
    EXPECT_EQ(Mouse::GetState().LeftButton, ButtonState::Released);
}

// The mouse's finger is marked as the mouse's (menus take its taps; it is no sign of touch play); a
// real finger is not.
TEST_F(SdlInputBridgeTest, TheMousesFingerIsMarkedAsTheMouses) {
    ProcessSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50), Double);
    Frame();
    ASSERT_EQ(TouchPanel::GetState().size(), 1u);
    EXPECT_TRUE(TouchPanel::GetState()[0].FromMouse);
    ProcessSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 50), Double);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 1;
    finger.tfinger.fingerId = 1;
    // SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse's window
    // pixels.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.5f;
    ProcessSdlEvent(finger, Double);
    // Two frames are needed. The first still lists the mouse's finger as released beside the new
    // one; by the second it has gone, and the real finger is the only entry.
    Frame();
    Frame();
    ASSERT_EQ(TouchPanel::GetState().size(), 1u);
    EXPECT_FALSE(TouchPanel::GetState()[0].FromMouse);
}

// SDL's own virtual game controller, plugged in and pressed as a player's would be: its d-pad
// reaches the controller's profile through the bridge, press and release.
TEST_F(SdlInputBridgeTest, AVirtualControllersDPadReachesItsProfile) {
    fwtest::VirtualController virtualPad;
    // A negative index means the device could not be attached, and nothing below could work
    // without it.
    ASSERT_GE(virtualPad.Index(), 0) << SDL_GetError();
    // Plugging in, pressing and unplugging are each followed by a Pump, which lets the bridge see
    // the change before it is checked.
    fwtest::VirtualController::Pump();
    // This must stop the test on failure, because front() on the next line needs a list that is
    // not empty.
    ASSERT_EQ(GameController::Controllers().size(), 1u) << "the bridge opened the plugged-in controller";
    const auto controller = GameController::Controllers().front();
    const auto pad = controller->GetExtendedGamepad();
    // The accessors are lambdas without captures, so they convert to plain function pointers and
    // take the profile as an argument. They return references, so each check reads the button in
    // the profile itself and not a copy.
    const struct {
        SDL_GameControllerButton Button;
        const char* Name;
        const ControllerButtonInput& (*Direction)(const ExtendedGamepad&);
    } directions[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "down",
         [](const ExtendedGamepad& g) -> const ControllerButtonInput& { return g.DPad.Down; }},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "right",
         [](const ExtendedGamepad& g) -> const ControllerButtonInput& { return g.DPad.Right; }},
    };
    for (const auto& d : directions) {
        // The press is addressed by the id the bridge gave its controller, so this also checks
        // that DeviceId matches the SDL device.
        fwtest::VirtualController::Press(controller->DeviceId(), d.Button, true);
        fwtest::VirtualController::Pump();
        EXPECT_TRUE(d.Direction(*pad).IsPressed) << d.Name;
        fwtest::VirtualController::Press(controller->DeviceId(), d.Button, false);
        fwtest::VirtualController::Pump();
        EXPECT_FALSE(d.Direction(*pad).IsPressed) << d.Name;
    }
    virtualPad.Unplug();
    fwtest::VirtualController::Pump();
    EXPECT_TRUE(GameController::Controllers().empty()) << "unplugged";
}

TEST_F(SdlInputBridgeTest, MouseAsTouchCanBeSwitchedOff) {
    // Only the finger goes away; the mouse itself still reports the press. The flag is static and
    // would outlast this test if TearDown did not set it back.
    SdlInputBridge::MouseAsTouch = false;
    ProcessSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50), Double);
    Frame();
    EXPECT_EQ(Mouse::GetState().LeftButton, ButtonState::Pressed);
    EXPECT_TRUE(TouchPanel::GetState().empty());
}

TEST_F(SdlInputBridgeTest, OtherButtonsAndTheWheel) {
    ProcessSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1), Double);
    ProcessSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 1), Double);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    ProcessSdlEvent(wheel, Double);
    Frame();
    MouseState m = Mouse::GetState();
    EXPECT_EQ(m.RightButton, ButtonState::Pressed);
    EXPECT_EQ(m.MiddleButton, ButtonState::Pressed);
    // Two notches towards the user at 120 each, sign kept: -2 * 120 = -240.
    EXPECT_EQ(m.ScrollWheelValue, -240);
    EXPECT_TRUE(TouchPanel::GetState().empty()) << "only the left button is a finger";
}

// SDL can report one touch twice, as a finger event and as a mouse event made from it. The bridge
// drops the second, so neither the mouse nor the touch panel may show it.
TEST_F(SdlInputBridgeTest, MouseEventsMadeFromTouchesAreNotCountedTwice) {
    SDL_Event e = MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50);
    e.button.which = SDL_TOUCH_MOUSEID;
    ProcessSdlEvent(e, Double);
    Frame();
    EXPECT_EQ(Mouse::GetState().LeftButton, ButtonState::Released);
    EXPECT_TRUE(TouchPanel::GetState().empty());
}

TEST_F(SdlInputBridgeTest, ControllerEventsReachAnOpenController) {
    // Connects a controller by id alone, with no SDL device behind it. Events find it by comparing
    // their which field with 42.
    auto controller = GameController::Connect(42, "test pad");
    SDL_Event b{};
    b.type = SDL_CONTROLLERBUTTONDOWN;
    b.cbutton.which = 42;
    b.cbutton.button = SDL_CONTROLLER_BUTTON_Y;
    ProcessSdlEvent(b, Double);
    SDL_Event a{};
    a.type = SDL_CONTROLLERAXISMOTION;
    a.caxis.which = 42;
    a.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // The lowest value is the stick pushed fully up. SDL's y axis grows downwards and the
    // profile's upwards, so the sign turns round, and the result must be exactly 1 although this
    // side reaches one step further than 32767.
    a.caxis.value = -32768;
    ProcessSdlEvent(a, Double);
    a.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    // 1000 of 32767 is about 0.03, which must come out as exactly 0 and not as a slight drift.
    a.caxis.value = 1000;  // inside the dead zone
    ProcessSdlEvent(a, Double);
    auto pad = controller->GetExtendedGamepad();
    EXPECT_TRUE(pad->ButtonY.IsPressed);
    EXPECT_FLOAT_EQ(pad->LeftThumbstick.YAxis.Value, 1.0f);
    EXPECT_FLOAT_EQ(pad->LeftThumbstick.XAxis.Value, 0.0f);

    // An event with an unknown id must be ignored, not handed to the only controller that is open.
    b.cbutton.which = 7;  // a device never opened
    b.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    ProcessSdlEvent(b, Double);
    EXPECT_FALSE(pad->ButtonA.IsPressed);
}

TEST_F(SdlInputBridgeTest, ControllerSubsystemStartsAndStopsWithoutDevices) {
    ASSERT_TRUE(SdlInputBridge::Start());
    EXPECT_TRUE(SdlInputBridge::Start()) << "a second start is harmless";
    SdlInputBridge::Shutdown();
    // SDL counts the starts of a subsystem, so a second Start that added to the count would leave
    // it running after this single Shutdown.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
}

}  // namespace
}  // namespace fw
