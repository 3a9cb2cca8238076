#include "fw/Keyboard.h"

namespace fw {

namespace KeyboardFile {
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
}  // namespace KeyboardFile

KeyboardState Keyboard::GetState() { return KeyboardFile::TheKeyboard().snapshot; }

void Keyboard::KeyEvent(Keys key, bool down) {
    KeyboardFile::KeyboardData& d = KeyboardFile::TheKeyboard();
    d.live.Set(key, down);
    if (down) d.pressedSinceSnapshot.Set(key, true);
}

void Keyboard::TakeSnapshot() {
    KeyboardFile::KeyboardData& d = KeyboardFile::TheKeyboard();
    KeyboardState s = d.live;
    for (Keys k : d.pressedSinceSnapshot.GetPressedKeys()) s.Set(k, true);
    d.snapshot = s;
    d.pressedSinceSnapshot = KeyboardState();
}

void Keyboard::Reset() { KeyboardFile::TheKeyboard() = KeyboardFile::KeyboardData(); }

}  // namespace fw
