/*
 * Translates SDL events into calls on the game's own input layer: keys, mouse, touches and game
 * controllers. Process picks the translation by event type, and positions pass through the
 * caller's window-to-back-buffer mapping on the way. One shared table remembers the open
 * controllers and the fingers that are down, because later events name them only by SDL's ids.
 * Start brings up SDL's controller support; the controllers themselves are opened when their added
 * events arrive. Shutdown closes what is still open and empties the table, after which Start can
 * be called again.
 */
#include "fw/SdlInputBridge.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "fw/GameController.h"
#include "fw/Input.h"
#include "fw/Log.h"

namespace fw {

namespace {
namespace bridge {

// SDL's sticks run -32768..32767; a little of the middle is noise.
constexpr float StickDeadZone = 0.08f;
// Mouse-as-touch finger; SDL fingers are numbered from 1.
constexpr int64_t MouseFinger = 0;

// What has to last from one event to the next. The controller handles are owned here:
// OpenController puts one in, and CloseController or Shutdown closes it and takes it out.
struct Data {
    bool started = false;
    // Keyed by SDL's instance id, which stays with a controller while it is connected; a device
    // index can shift when another one is unplugged.
    std::map<SDL_JoystickID, SDL_GameController*> controllers;
    // The key holds the touch device as well, since two devices may use the same finger id. The
    // value is the number the game knows the touch by.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int64_t> fingers;
    // Starts at 1 because 0 is MouseFinger, so a real touch and the mouse's touch cannot share a
    // number.
    int64_t nextFinger = 1;
};

// Made on first use. The table has no lock of its own, so the functions that use it must not run
// on two threads at once.
Data& TheBridge() {
    static Data data;
    return data;
}

// Looks a key up by what the keyboard layout says it types. The ranges need SDL's codes and the
// Keys values to run in the same order: SDLK_c is two past SDLK_a, so it gives Keys::A + 2. None
// means no match and lets KeyFromSdl try the key's position instead.
Keys FromKeycode(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<Keys>(static_cast<int>(Keys::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<Keys>(static_cast<int>(Keys::D0) + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<Keys>(static_cast<int>(Keys::F1) + (sym - SDLK_F1));
    // A range apart from F1 to F12, because SDL's codes for F13 and up do not follow on from F12.
    if (sym >= SDLK_F13 && sym <= SDLK_F24) return static_cast<Keys>(static_cast<int>(Keys::F13) + (sym - SDLK_F13));
    // SDL puts keypad 0 after keypad 9, so it cannot be part of this run and has its own case
    // below.
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9)
        return static_cast<Keys>(static_cast<int>(Keys::NumPad1) + (sym - SDLK_KP_1));
    switch (sym) {
        case SDLK_BACKSPACE:
            return Keys::Back;
        case SDLK_TAB:
            return Keys::Tab;
        case SDLK_RETURN:
            return Keys::Enter;
        // The game sees both Enter keys as one, so it cannot tell the keypad's from the main one.
        case SDLK_KP_ENTER:
            return Keys::Enter;
        case SDLK_PAUSE:
            return Keys::Pause;
        case SDLK_CAPSLOCK:
            return Keys::CapsLock;
        case SDLK_ESCAPE:
            return Keys::Escape;
        case SDLK_SPACE:
            return Keys::Space;
        case SDLK_PAGEUP:
            return Keys::PageUp;
        case SDLK_PAGEDOWN:
            return Keys::PageDown;
        case SDLK_END:
            return Keys::End;
        case SDLK_HOME:
            return Keys::Home;
        case SDLK_LEFT:
            return Keys::Left;
        case SDLK_UP:
            return Keys::Up;
        case SDLK_RIGHT:
            return Keys::Right;
        case SDLK_DOWN:
            return Keys::Down;
        case SDLK_SELECT:
            return Keys::Select;
        case SDLK_EXECUTE:
            return Keys::Execute;
        case SDLK_PRINTSCREEN:
            return Keys::PrintScreen;
        case SDLK_INSERT:
            return Keys::Insert;
        case SDLK_DELETE:
            return Keys::Delete;
        case SDLK_HELP:
            return Keys::Help;
        case SDLK_LGUI:
            return Keys::LeftWindows;
        case SDLK_RGUI:
            return Keys::RightWindows;
        case SDLK_APPLICATION:
            return Keys::Apps;
        case SDLK_SLEEP:
            return Keys::Sleep;
        case SDLK_KP_0:
            return Keys::NumPad0;
        case SDLK_KP_MULTIPLY:
            return Keys::Multiply;
        case SDLK_KP_PLUS:
            return Keys::Add;
        case SDLK_KP_MINUS:
            return Keys::Subtract;
        case SDLK_KP_PERIOD:
            return Keys::Decimal;
        case SDLK_KP_DIVIDE:
            return Keys::Divide;
        case SDLK_NUMLOCKCLEAR:
            return Keys::NumLock;
        case SDLK_SCROLLLOCK:
            return Keys::Scroll;
        case SDLK_LSHIFT:
            return Keys::LeftShift;
        case SDLK_RSHIFT:
            return Keys::RightShift;
        case SDLK_LCTRL:
            return Keys::LeftControl;
        case SDLK_RCTRL:
            return Keys::RightControl;
        case SDLK_LALT:
            return Keys::LeftAlt;
        case SDLK_RALT:
            return Keys::RightAlt;
        case SDLK_MUTE:
            return Keys::VolumeMute;
        case SDLK_VOLUMEDOWN:
            return Keys::VolumeDown;
        case SDLK_VOLUMEUP:
            return Keys::VolumeUp;
        case SDLK_AUDIONEXT:
            return Keys::MediaNextTrack;
        case SDLK_AUDIOPREV:
            return Keys::MediaPreviousTrack;
        case SDLK_AUDIOSTOP:
            return Keys::MediaStop;
        case SDLK_AUDIOPLAY:
            return Keys::MediaPlayPause;
        case SDLK_SEMICOLON:
            return Keys::OemSemicolon;
        case SDLK_EQUALS:
            return Keys::OemPlus;
        // Layouts with a plus key of its own send this code where a US keyboard sends SDLK_EQUALS;
        // both mean the same game key.
        case SDLK_PLUS:
            return Keys::OemPlus;
        case SDLK_COMMA:
            return Keys::OemComma;
        case SDLK_MINUS:
            return Keys::OemMinus;
        case SDLK_PERIOD:
            return Keys::OemPeriod;
        case SDLK_SLASH:
            return Keys::OemQuestion;
        case SDLK_BACKQUOTE:
            return Keys::OemTilde;
        case SDLK_LEFTBRACKET:
            return Keys::OemOpenBrackets;
        case SDLK_BACKSLASH:
            return Keys::OemPipe;
        case SDLK_RIGHTBRACKET:
            return Keys::OemCloseBrackets;
        case SDLK_QUOTE:
            return Keys::OemQuotes;
        default:
            return Keys::None;
    }
}

// Where the layout gives a key no code of ours (a letter of another alphabet, say), its position
// on a US keyboard decides.
Keys FromScancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return static_cast<Keys>(static_cast<int>(Keys::A) + (sc - SDL_SCANCODE_A));
    // Scan codes run from 1 to 9 and then 0, unlike the key codes, so the run starts at D1 and 0
    // has its own case: SDL_SCANCODE_3 gives D1 + 2.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return static_cast<Keys>(static_cast<int>(Keys::D1) + (sc - SDL_SCANCODE_1));
    switch (sc) {
        case SDL_SCANCODE_0:
            return Keys::D0;
        case SDL_SCANCODE_SEMICOLON:
            return Keys::OemSemicolon;
        case SDL_SCANCODE_EQUALS:
            return Keys::OemPlus;
        case SDL_SCANCODE_COMMA:
            return Keys::OemComma;
        case SDL_SCANCODE_MINUS:
            return Keys::OemMinus;
        case SDL_SCANCODE_PERIOD:
            return Keys::OemPeriod;
        case SDL_SCANCODE_SLASH:
            return Keys::OemQuestion;
        case SDL_SCANCODE_GRAVE:
            return Keys::OemTilde;
        case SDL_SCANCODE_LEFTBRACKET:
            return Keys::OemOpenBrackets;
        case SDL_SCANCODE_BACKSLASH:
            return Keys::OemPipe;
        case SDL_SCANCODE_RIGHTBRACKET:
            return Keys::OemCloseBrackets;
        case SDL_SCANCODE_APOSTROPHE:
            return Keys::OemQuotes;
        // Reached by position only: the key code table has no entry that gives OemBackslash.
        case SDL_SCANCODE_NONUSBACKSLASH:
            return Keys::OemBackslash;
        default:
            break;
    }
    // Keys without a printable character have key codes made from their scan codes.
    return FromKeycode(SDL_SCANCODE_TO_KEYCODE(sc));
}

// Buttons without a counterpart in ControllerElement give nullopt, and Process then drops the
// event.
std::optional<ControllerElement> ElementOfButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return ControllerElement::A;
        case SDL_CONTROLLER_BUTTON_B:
            return ControllerElement::B;
        case SDL_CONTROLLER_BUTTON_X:
            return ControllerElement::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return ControllerElement::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return ControllerElement::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return ControllerElement::Guide;
        case SDL_CONTROLLER_BUTTON_START:
            return ControllerElement::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return ControllerElement::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return ControllerElement::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return ControllerElement::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return ControllerElement::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return ControllerElement::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return ControllerElement::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return ControllerElement::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return ControllerElement::DPadRight;
        default:
            return std::nullopt;
    }
}

// Sticks and triggers share this table, so Process sends both through AxisValue and the dead zone
// applies to triggers as well.
std::optional<ControllerElement> ElementOfAxis(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return ControllerElement::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return ControllerElement::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return ControllerElement::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return ControllerElement::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return ControllerElement::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return ControllerElement::RightTrigger;
        default:
            return std::nullopt;
    }
}

// Scales a raw reading to -1..1. The negative side has one more step than the positive, so each
// has its own divisor and both ends are reached exactly: -32768 gives -1 and 32767 gives 1. The
// rest of the range is not stretched to make up for the dead zone: 2000 (about 0.061) becomes 0,
// while 3000 (about 0.092) passes unchanged.
float AxisValue(Sint16 raw) {
    float v = raw < 0 ? static_cast<float>(raw) / 32768.0f : static_cast<float>(raw) / 32767.0f;
    return (v > -StickDeadZone && v < StickDeadZone) ? 0.0f : v;
}

// Without a mapping, window coordinates are used as they are.
Vector2 Map(const WindowToBackBuffer& mapping, float x, float y) {
    Vector2 p(x, y);
    return mapping ? mapping(p) : p;
}

// Takes a device index, as the added event carries it. The instance id that later events use is
// only known once the controller is open, so the check for a duplicate comes after opening.
void OpenController(int deviceIndex) {
    // Joysticks for which SDL has no controller mapping are left alone.
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* gc = SDL_GameControllerOpen(deviceIndex);
    if (!gc) {
        Log::Line(std::string("game controller: cannot open: ") + SDL_GetError());
        return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
    Data& d = TheBridge();
    // SDL counts how often a controller is opened, so this close takes back only the second
    // opening and the handle in the table stays valid.
    if (d.controllers.contains(id)) {
        SDL_GameControllerClose(gc);  // already open: SDL reports devices present at start twice
        return;
    }
    d.controllers[id] = gc;
    const char* name = SDL_GameControllerName(gc);
    // SDL may have no name for the device and return null, which must not reach a std::string.
    GameController::Connect(id, name ? name : "Game controller");
    Log::Line(std::string("game controller connected: ") + (name ? name : "unnamed"));
}

// Takes an instance id, unlike OpenController. Disconnect is called even for an id that is not in
// the table.
void CloseController(SDL_JoystickID id) {
    Data& d = TheBridge();
    auto it = d.controllers.find(id);
    if (it != d.controllers.end()) {
        SDL_GameControllerClose(it->second);
        d.controllers.erase(it);
        Log::Line("game controller disconnected");
    }
    GameController::Disconnect(id);
}

// Handles the three finger events. SDL gives the position as a fraction of the window, so it is
// scaled by the window's size before mapping: an x of 0.5 in a window 1280 wide is 640.
void Finger(const SDL_TouchFingerEvent& f, Uint32 type, const WindowToBackBuffer& mapping) {
    Data& d = TheBridge();
    auto key = std::make_pair(f.touchId, f.fingerId);
    SDL_Window* window = SDL_GetWindowFromID(f.windowID);
    // If the event names no window that can be found, the one under the mouse and then the one
    // with the keyboard stand in. With none at all the size stays 0 by 0, and the point handed to
    // the mapping is (0, 0).
    if (!window) window = SDL_GetMouseFocus();
    if (!window) window = SDL_GetKeyboardFocus();
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    Vector2 p = Map(mapping, f.x * static_cast<float>(w), f.y * static_cast<float>(h));

    if (type == SDL_FINGERDOWN) {
        // Lost lift events must not make the table grow without end.
        if (d.fingers.size() >= 64) d.fingers.clear();
        // Each press gets a new number, even when SDL reuses the finger id, so a new touch is not
        // taken for the one before it.
        int64_t n = d.nextFinger++;
        d.fingers[key] = n;
        input::TouchDown(n, p.X, p.Y);
        return;
    }
    auto it = d.fingers.find(key);
    // A move or lift without a known press, such as after the table was cleared, has no number to
    // report and is dropped.
    if (it == d.fingers.end()) return;
    if (type == SDL_FINGERMOTION) {
        input::TouchMove(it->second, p.X, p.Y);
    } else {
        // Only a lift gets here, as Process passes on just three event types. The number is read
        // before the erase, which makes the iterator invalid.
        input::TouchUp(it->second);
        d.fingers.erase(it);
    }
}

}  // namespace bridge
}  // namespace

// The layout decides first, the position second. On a French keyboard the key that types A gives
// Keys::A, though it sits where a US keyboard has Q; a key that types a Cyrillic letter has no
// match in the first table and gets the letter of its US position.
Keys SdlInputBridge::KeyFromSdl(SDL_Keycode sym, SDL_Scancode scancode) {
    Keys k = bridge::FromKeycode(sym);
    return k != Keys::None ? k : bridge::FromScancode(scancode);
}

// Handles one event and ignores types it does not know, so the caller can pass on every event it
// polls.
void SdlInputBridge::Process(const SDL_Event& e, const WindowToBackBuffer& mapping) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key makes SDL repeat its down event; only the first one counts as a press.
            if (e.key.repeat) break;
            Keys k = KeyFromSdl(e.key.keysym.sym, e.key.keysym.scancode);
            if (k == Keys::None) break;
            if (e.type == SDL_KEYDOWN)
                input::KeyDown(k);
            else
                input::KeyUp(k);
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // already seen as a finger
            Vector2 p = bridge::Map(mapping, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            // Rounded down rather than cut off: -0.5 becomes -1, where a plain cast would give 0
            // and put a point just outside the edge on the first pixel.
            input::MouseMove(static_cast<int>(std::floor(p.X)), static_cast<int>(std::floor(p.Y)));
            // The touch follows the mouse only while the left button is held, and keeps the
            // fraction that the mouse position loses.
            if (MouseAsTouch && (e.motion.state & SDL_BUTTON_LMASK)) input::TouchMove(bridge::MouseFinger, p.X, p.Y);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also makes mouse events out of touches. Those touches already arrive as finger
            // events, so taking both would count them twice.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            Vector2 p = bridge::Map(mapping, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            // The position goes first, so the press or release counts where it happened even if no
            // motion event came before it.
            input::MouseMove(static_cast<int>(std::floor(p.X)), static_cast<int>(std::floor(p.Y)));
            // Buttons other than these three are passed on as -1.
            int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                         : e.button.button == SDL_BUTTON_RIGHT  ? 1
                         : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                : -1;
            input::MouseButton(button, down);
            if (MouseAsTouch && button == 0) {
                if (down)
                    input::MouseTouchDown(bridge::MouseFinger, p.X, p.Y);
                else
                    input::TouchUp(bridge::MouseFinger);
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // With the direction flipped, SDL's sign is reversed, so it is turned back: a y of -1
            // becomes 1 notch and is reported as 120.
            int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            input::MouseWheel(notches * 120);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            bridge::Finger(e.tfinger, e.type, mapping);
            break;
        // The two device events carry different numbers in the same field: a device index when
        // added, an instance id when removed.
        case SDL_CONTROLLERDEVICEADDED:
            bridge::OpenController(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            bridge::CloseController(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            auto c = GameController::Find(e.cbutton.which);
            auto element = bridge::ElementOfButton(e.cbutton.button);
            // Events from a controller that is not connected on the game's side, or for an unknown
            // element, are dropped.
            if (c && element) c->SetButton(*element, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            auto c = GameController::Find(e.caxis.which);
            auto element = bridge::ElementOfAxis(e.caxis.axis);
            if (c && element) c->SetAxis(*element, bridge::AxisValue(e.caxis.value));
            break;
        }
        case SDL_WINDOWEVENT:
            // Once the focus is gone, key releases go to another window, so whatever is held now
            // would otherwise stay held.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input::ReleaseAll();
            break;
        default:
            break;
    }
}

// Calling it again after a success does nothing. A failure leaves started false, so a later call
// tries again and Shutdown does not quit a subsystem that never came up.
bool SdlInputBridge::Start() {
    bridge::Data& d = bridge::TheBridge();
    if (d.started) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Line(std::string("game controllers unavailable: ") + SDL_GetError());
        return false;
    }
    d.started = true;
    return true;
}

// The controllers are closed before the subsystem quits, because their handles belong to it.
// Quitting depends on started, so it matches the one SDL_InitSubSystem call that succeeded and a
// second Shutdown does no harm.
void SdlInputBridge::Shutdown() {
    bridge::Data& d = bridge::TheBridge();
    // Does not go through CloseController, which would erase entries from the map while this loop
    // walks it.
    for (auto& [id, gc] : d.controllers) {
        GameController::Disconnect(id);
        SDL_GameControllerClose(gc);
    }
    d.controllers.clear();
    d.fingers.clear();
    d.nextFinger = 1;
    if (d.started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    d.started = false;
}

void ProcessSdlEvent(const SDL_Event& event, const WindowToBackBuffer& mapping) {
    SdlInputBridge::Process(event, mapping);
}

}  // namespace fw
