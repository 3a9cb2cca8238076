// Gamepad buttons as flags, with the values the game's pad definitions use.
#pragma once

#include <cstdint>

namespace fw {

// Gives each gamepad button a bit of its own, so one value can hold several buttons at once. The
// operators go through uint32_t because a scoped enum has no bitwise operators of its own. A new
// button needs an unused power of two, or HasFlag would confuse it with another.
enum class Buttons : uint32_t {
    None = 0,
    DPadUp = 1,
    DPadDown = 2,
    DPadLeft = 4,
    DPadRight = 8,
    Start = 16,
    Back = 32,
    LeftStick = 64,
    RightStick = 128,
    LeftShoulder = 256,
    RightShoulder = 512,
    BigButton = 2048,
    A = 4096,
    B = 8192,
    X = 16384,
    Y = 32768,
    LeftThumbstickLeft = 2097152,
    RightTrigger = 4194304,
    LeftTrigger = 8388608,
    RightThumbstickUp = 16777216,
    RightThumbstickDown = 33554432,
    RightThumbstickRight = 67108864,
    RightThumbstickLeft = 134217728,
    LeftThumbstickUp = 268435456,
    LeftThumbstickDown = 536870912,
    LeftThumbstickRight = 1073741824,
};

inline constexpr Buttons operator|(Buttons a, Buttons b) {
    return static_cast<Buttons>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
inline constexpr Buttons operator&(Buttons a, Buttons b) {
    return static_cast<Buttons>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
inline constexpr Buttons& operator|=(Buttons& a, Buttons b) { return a = a | b; }
// True when any flag of `flags` is in `set`.
inline constexpr bool HasFlag(Buttons set, Buttons flags) {
    // Overlap is enough: a set of A alone matches A | B, and None matches nothing.
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flags)) != 0;
}

}  // namespace fw
