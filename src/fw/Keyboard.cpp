#include "fw/Keyboard.h"

namespace fw {

namespace {

struct KeyboardData {
    KeyboardState live;
    KeyboardState pressedSinceSnapshot;
    KeyboardState snapshot;
};

KeyboardData& TheKeyboard() {
    static KeyboardData data;
    return data;
}

}  // namespace

KeyboardState Keyboard::GetState() { return TheKeyboard().snapshot; }

void Keyboard::KeyEvent(Keys key, bool down) {
    KeyboardData& d = TheKeyboard();
    d.live.Set(key, down);
    if (down) d.pressedSinceSnapshot.Set(key, true);
}

bool Keyboard::IsDownNow(Keys key) { return TheKeyboard().live.IsKeyDown(key); }

void Keyboard::TakeSnapshot() {
    KeyboardData& d = TheKeyboard();
    KeyboardState s = d.live;
    for (Keys k : d.pressedSinceSnapshot.GetPressedKeys()) s.Set(k, true);
    d.snapshot = s;
    d.pressedSinceSnapshot = KeyboardState();
}

void Keyboard::Reset() { TheKeyboard() = KeyboardData(); }

}  // namespace fw
