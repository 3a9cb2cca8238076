// The editor keys decorations and scenery props share, as functions their declarations name: the
// flags, the frame rate, the spin and the quarter turns.
#pragma once

#include "level/KindProperties.h"

namespace game::spritekeys {

inline constexpr float ResetRate = 6.0f;  // frames per second the period key sets
inline constexpr float QuarterTurn = 90.0f;
inline constexpr float LastDegree = 359.0f;

// Each press flips the flag; with the period key it is cleared, save on the preview.
inline void FlagKeys(bool& flag, const EditArrows& k) {
    flag = !flag;
    if (k.Period && k.Target != EditTarget::Preview) flag = false;
}

// Up or the wheel up raises the rate by 1 (5 with Shift); Down or the wheel down lowers it while it
// is above 0; the period key sets the reset rate.
inline void RateKeys(float& framesPerSecond, const EditArrows& k) {
    const float step = k.Shift ? 5.0f : 1.0f;
    if (k.Up || k.WheelUp) framesPerSecond += step;
    if ((k.Down || k.WheelDown) && framesPerSecond > 0.0f) framesPerSecond -= step;
    if (k.Period) framesPerSecond = ResetRate;
}

// Each press starts or stops the turning; a stop (and the period key) also ends its speed, save on
// the preview, which only flips the flag.
template <class T>
void SpinKeys(T& t, const EditArrows& k) {
    t.Rotating = !t.Rotating;
    if (k.Target == EditTarget::Preview) return;
    if (!t.Rotating) t.RotationSpeed = 0.0f;
    if (k.Period) {
        t.Rotating = false;
        t.RotationSpeed = 0.0f;
    }
}

// A quarter turn further, back to 0 past the last degree; the period key answers whether it asks
// for no turn at all.
inline bool TurnAQuarter(float& degrees, const EditArrows& k) {
    degrees += QuarterTurn;
    if (degrees > LastDegree) degrees = 0.0f;
    return k.Period;
}

}  // namespace game::spritekeys
