// What the keyboard held at one moment: a copyable value, compared across frames for key edges.
#pragma once

#include <bitset>
#include <initializer_list>
#include <vector>

#include "fw/Keys.h"

namespace fw {

class KeyboardState {
public:
    // No key down.
    KeyboardState() = default;
    explicit KeyboardState(std::initializer_list<Keys> down);

    // Codes outside 0..KeyCodeLimit-1 (a damaged binding, say) are never down.
    bool IsKeyDown(Keys key) const;
    bool IsKeyUp(Keys key) const { return !IsKeyDown(key); }
    // The keys that are down, in ascending key-code order.
    std::vector<Keys> GetPressedKeys() const;
    bool Any() const { return down_.any(); }

    // Framework internal: builds states from key events.
    void Set(Keys key, bool down);

    bool operator==(const KeyboardState&) const = default;

private:
    std::bitset<KeyCodeLimit> down_;
};

}  // namespace fw
