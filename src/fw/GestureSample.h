// Gestures the touch panel recognises, and one recognised gesture.
#pragma once

#include <cstdint>

#include "fw/Math.h"

namespace fw {

// Flags; the game enables 893: every gesture but DoubleTap and Flick.
enum class GestureType : uint32_t {
    None = 0,
    Tap = 1,
    DoubleTap = 2,
    Hold = 4,
    HorizontalDrag = 8,
    VerticalDrag = 16,
    FreeDrag = 32,
    Pinch = 64,
    Flick = 128,
    DragComplete = 256,
    PinchComplete = 512,
};

inline constexpr GestureType operator|(GestureType a, GestureType b) {
    return static_cast<GestureType>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
inline constexpr GestureType operator&(GestureType a, GestureType b) {
    return static_cast<GestureType>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
inline constexpr bool HasFlag(GestureType set, GestureType flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}

// Positions and deltas are in touch-panel display units.
struct GestureSample {
    ::fw::GestureType GestureType = ::fw::GestureType::None;
    int64_t Timestamp = 0;  // frame clock, milliseconds
    Vector2 Position;
    Vector2 Position2;  // pinch: the second finger
    Vector2 Delta;      // drags: movement since the last sample; flick: velocity per second
    Vector2 Delta2;     // pinch: the second finger's movement

    bool operator==(const GestureSample&) const = default;
};

}  // namespace fw
