/*
 * Collects key events between frames and publishes them as one steady state per frame. KeyEvent
 * updates the live keys and remembers presses; TakeSnapshot merges both into the state GetState
 * returns until the next snapshot.
 */
#include "fw/Keyboard.h"

namespace fw {

namespace {

namespace keyboard {
struct Data {
    KeyboardState live;
    KeyboardState pressedSinceSnapshot;
    KeyboardState snapshot;
};

Data& TheKeyboard() {
    static Data data;
    return data;
}

}  // namespace keyboard
}  // namespace

KeyboardState Keyboard::GetState() { return keyboard::TheKeyboard().snapshot; }

void Keyboard::KeyEvent(Keys key, bool down) {
    keyboard::Data& d = keyboard::TheKeyboard();
    d.live.Set(key, down);
    if (down) d.pressedSinceSnapshot.Set(key, true);
}

bool Keyboard::IsDownNow(Keys key) { return keyboard::TheKeyboard().live.IsKeyDown(key); }

void Keyboard::TakeSnapshot() {
    keyboard::Data& d = keyboard::TheKeyboard();
    KeyboardState s = d.live;
    // With Z pressed and released since the last snapshot, live lacks Z but this adds it; the next
    // snapshot drops it again.
    for (Keys k : d.pressedSinceSnapshot.GetPressedKeys()) s.Set(k, true);
    d.snapshot = s;
    d.pressedSinceSnapshot = KeyboardState();
}

void Keyboard::Reset() { keyboard::TheKeyboard() = keyboard::Data(); }

}  // namespace fw
