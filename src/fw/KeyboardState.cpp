/*
 * Stores held keys as one bit per key code. Reads and writes share one range check, so bad codes
 * read as up and are ignored when set.
 */
#include "fw/KeyboardState.h"

namespace fw {

namespace {
namespace keyboard_state {

// Must run before the cast to size_t: a negative code would become a huge index, and bitset test
// and set throw past the end.
bool InRange(Keys key) {
    int code = static_cast<int>(key);
    return code > 0 && code < KeyCodeLimit;
}

}  // namespace keyboard_state
}  // namespace

KeyboardState::KeyboardState(std::initializer_list<Keys> down) {
    for (Keys k : down) Set(k, true);
}

bool KeyboardState::IsKeyDown(Keys key) const {
    return keyboard_state::InRange(key) && down_.test(static_cast<size_t>(key));
}

std::vector<Keys> KeyboardState::GetPressedKeys() const {
    std::vector<Keys> keys;
    for (size_t code = 0; code < down_.size(); ++code) {
        if (down_.test(code)) keys.push_back(static_cast<Keys>(code));
    }
    return keys;
}

void KeyboardState::Set(Keys key, bool down) {
    // Keys::None is never held: it stands for "no binding".
    if (keyboard_state::InRange(key)) down_.set(static_cast<size_t>(key), down);
}

}  // namespace fw
