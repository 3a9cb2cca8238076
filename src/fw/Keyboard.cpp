#include "fw/Keyboard.h"

namespace fw {

namespace {

namespace keyboard {
struct Data {
    KeyboardState live;
    KeyboardState pressedSinceSnapshot;
    KeyboardState snapshot;
};
}  // namespace keyboard

keyboard::Data& TheKeyboard() {
    static keyboard::Data data;
    return data;
}

}  // namespace

KeyboardState Keyboard::GetState() { return TheKeyboard().snapshot; }

void Keyboard::KeyEvent(Keys key, bool down) {
    keyboard::Data& d = TheKeyboard();
    d.live.Set(key, down);
    if (down) d.pressedSinceSnapshot.Set(key, true);
}

bool Keyboard::IsDownNow(Keys key) { return TheKeyboard().live.IsKeyDown(key); }

void Keyboard::TakeSnapshot() {
    keyboard::Data& d = TheKeyboard();
    KeyboardState s = d.live;
    for (Keys k : d.pressedSinceSnapshot.GetPressedKeys()) s.Set(k, true);
    d.snapshot = s;
    d.pressedSinceSnapshot = KeyboardState();
}

void Keyboard::Reset() { TheKeyboard() = keyboard::Data(); }

}  // namespace fw
