/*
 * Gathers mouse events in a live state and hands out a separate snapshot of it. Move, Button and
 * Wheel change the live side, and TakeSnapshot copies that to what GetState returns, so readers
 * see one steady state between two snapshots.
 */
#include "fw/Mouse.h"

#include <cstdint>

#include <SDL.h>

namespace fw {

namespace {

namespace mouse {
struct Data {
    MouseState live;
    // Indexed by MouseButton's number; remembers a press that is released again before the next
    // snapshot.
    bool pressedSinceSnapshot[3] = {false, false, false};
    MouseState snapshot;
    bool pointerVisible = true;
};

Data& TheMouse() {
    static Data data;
    return data;
}

ButtonState& Field(MouseState& s, MouseButton b) {
    switch (b) {
        case MouseButton::Right:
            return s.RightButton;
        case MouseButton::Middle:
            return s.MiddleButton;
        case MouseButton::Left:
            break;
    }
    return s.LeftButton;
}

}  // namespace mouse
}  // namespace

MouseState Mouse::GetState() { return mouse::TheMouse().snapshot; }

void Mouse::Move(int x, int y) {
    mouse::TheMouse().live.X = x;
    mouse::TheMouse().live.Y = y;
}

void Mouse::Button(MouseButton button, bool down) {
    int index = static_cast<int>(button);
    // A number cast to MouseButton can lie outside the enum and would index past the three flags.
    if (index < 0 || index > 2) return;
    mouse::Data& d = mouse::TheMouse();
    mouse::Field(d.live, button) = down ? ButtonState::Pressed : ButtonState::Released;
    if (down) d.pressedSinceSnapshot[index] = true;
}

void Mouse::Wheel(int delta) {
    MouseState& s = mouse::TheMouse().live;
    // Unsigned addition wraps by definition: 2147483647 plus 120 gives -2147483529.
    s.ScrollWheelValue = static_cast<int>(static_cast<uint32_t>(s.ScrollWheelValue) + static_cast<uint32_t>(delta));
}

void Mouse::TakeSnapshot() {
    mouse::Data& d = mouse::TheMouse();
    MouseState s = d.live;
    for (int i = 0; i < 3; ++i) {
        // Changes the copy only; live stays released, so the following snapshot shows the button
        // up.
        if (d.pressedSinceSnapshot[i]) mouse::Field(s, static_cast<MouseButton>(i)) = ButtonState::Pressed;
        d.pressedSinceSnapshot[i] = false;
    }
    d.snapshot = s;
}

void Mouse::SetPointerVisible(bool visible) {
    mouse::Data& d = mouse::TheMouse();
    if (visible == d.pointerVisible) return;
    d.pointerVisible = visible;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool Mouse::PointerVisible() { return mouse::TheMouse().pointerVisible; }

void Mouse::Reset() {
    // Goes first: after the record is replaced the flag is already true, and the call would return
    // without showing the cursor.
    SetPointerVisible(true);
    mouse::TheMouse() = mouse::Data();
}

}  // namespace fw
