#include "fw/Keyboard.h"

namespace fw {

namespace {

struct KeyboardData {
    KeyboardState live;
    KeyboardState pressedSinceSnapshot;
    KeyboardState snapshot;
};

KeyboardData& Data() {
    static KeyboardData data;
    return data;
}

}  // namespace

KeyboardState Keyboard::GetState() { return Data().snapshot; }

void Keyboard::KeyEvent(Keys key, bool down) {
    KeyboardData& d = Data();
    d.live.Set(key, down);
    if (down) d.pressedSinceSnapshot.Set(key, true);
}

void Keyboard::TakeSnapshot() {
    KeyboardData& d = Data();
    KeyboardState s = d.live;
    for (Keys k : d.pressedSinceSnapshot.GetPressedKeys()) s.Set(k, true);
    d.snapshot = s;
    d.pressedSinceSnapshot = KeyboardState();
}

void Keyboard::Reset() { Data() = KeyboardData(); }

}  // namespace fw
