// What the frame benchmarks measure against: one frame at 60 frames per second, and the size of the
// picture the offscreen passes draw into.
#pragma once

#include <benchmark/benchmark.h>

namespace bench {

inline constexpr double FrameMilliseconds = 1000.0 / 60.0;
inline constexpr int TargetWidth = 1280;
inline constexpr int TargetHeight = 720;

// A pass's figures from its total time: milliseconds per frame, and that as a share of a frame.
inline void ReportPerFrame(benchmark::State& state, double totalMs) {
    const double perFrame = totalMs / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = perFrame;
    state.counters["frame_share"] = perFrame / FrameMilliseconds;
}

}  // namespace bench
