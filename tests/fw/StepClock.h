// The real-time loop's clock in the pacing tests: its fixed step and a millisecond, in nanoseconds.
#pragma once

#include <cstdint>

#include "fw/GameTime.h"

namespace step_clock {

constexpr int64_t Step = fw::TargetElapsedTime.Ticks() * 100;  // 1/60 s
constexpr int64_t Ms = 1000000;

}  // namespace step_clock
