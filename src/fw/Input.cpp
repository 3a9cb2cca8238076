/*
 * Routes input events to the keyboard, mouse, touch and controller classes, which hold the state;
 * only the window-mode handler is kept here. Events are passed on as they arrive, and NewFrame
 * then takes the keyboard and mouse snapshots and advances touches and VirtualGamepad with one
 * shared time.
 */
#include "fw/Input.h"

#include "fw/GameController.h"
#include "fw/Keyboard.h"
#include "fw/Mouse.h"
#include "fw/TouchPanel.h"
#include "fw/VirtualGamepad.h"

namespace fw::input {

namespace {

// Device id of the injected controller; SDL's instance ids are never negative.
constexpr int64_t InjectedController = -1;

// An empty list has no front(), so the injected controller is connected and returned instead.
std::shared_ptr<GameController> FirstController() {
    auto list = GameController::Controllers();
    if (list.empty()) return GameController::Connect(InjectedController, "Injected controller");
    return list.front();
}

// A function-local static is built on first use, so the handler can be set even during static
// initialisation.
std::function<void()>& WindowModeHandler() {
    static std::function<void()> handler;
    return handler;
}

bool AltDown() { return Keyboard::IsDownNow(Keys::LeftAlt) || Keyboard::IsDownNow(Keys::RightAlt); }

}  // namespace

void KeyDown(Keys key) {
    if (key == Keys::F11 || (key == Keys::Enter && AltDown())) {
        // Calls a copy, so the handler may replace itself while running. With none set the key is
        // still swallowed.
        if (const std::function<void()> handler = WindowModeHandler()) handler();
        return;
    }
    Keyboard::KeyEvent(key, true);
}

// Not filtered as KeyDown is: Enter pressed before Alt still gets its release.
void KeyUp(Keys key) { Keyboard::KeyEvent(key, false); }

void SetWindowModeHandler(std::function<void()> handler) { WindowModeHandler() = std::move(handler); }

void MouseMove(int x, int y) { Mouse::Move(x, y); }

void MouseButton(int button, bool down) {
    if (button < 0 || button > 2) return;
    Mouse::Button(static_cast<fw::MouseButton>(button), down);
}

void MouseWheel(int delta) { Mouse::Wheel(delta); }

void TouchDown(int64_t finger, float x, float y) { TouchPanel::TouchDown(finger, {x, y}); }
void MouseTouchDown(int64_t finger, float x, float y) { TouchPanel::TouchDown(finger, {x, y}, true); }
void TouchMove(int64_t finger, float x, float y) { TouchPanel::TouchMove(finger, {x, y}); }
void TouchUp(int64_t finger) { TouchPanel::TouchUp(finger); }

void ControllerConnected(bool connected) {
    if (connected)
        GameController::Connect(InjectedController, "Injected controller");
    else
        GameController::Disconnect(InjectedController);
}

bool ControllerButton(std::string_view name, bool down) {
    auto element = GameController::ElementFromName(name);
    // Checked before FirstController, so an unknown name connects nothing.
    if (!element) return false;
    FirstController()->SetButton(*element, down);
    return true;
}

bool ControllerAxis(std::string_view name, float value) {
    auto element = GameController::ElementFromName(name);
    if (!element) return false;
    FirstController()->SetAxis(*element, value);
    return true;
}

void SetBackBufferSize(int width, int height) { TouchPanel::SetBackBufferSize(width, height); }

void NewFrame(int64_t totalMilliseconds) {
    Keyboard::TakeSnapshot();
    Mouse::TakeSnapshot();
    TouchPanel::Advance(totalMilliseconds);
    VirtualGamepad::NewFrame(totalMilliseconds);
}

void ReleaseAll() {
    // Goes straight to Keyboard, from code 1 up to but not including KeyCodeLimit, whether or not
    // a key is down.
    for (int code = 1; code < KeyCodeLimit; ++code) Keyboard::KeyEvent(static_cast<Keys>(code), false);
    for (int b = 0; b < 3; ++b) Mouse::Button(static_cast<fw::MouseButton>(b), false);
    TouchPanel::ReleaseAll();
}

void ResetAll() {
    Keyboard::Reset();
    Mouse::Reset();
    TouchPanel::Reset();
    VirtualGamepad::Clear();
    GameController::Reset();
}

}  // namespace fw::input
