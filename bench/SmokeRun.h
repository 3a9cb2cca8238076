// A smoke run (EMBER_BENCH_SMOKE set, as the test build runs the benchmarks): every scene for a few
// frames, which shows that each still builds, starts and reaches its room. Its figures mean nothing.
#pragma once

#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

namespace bench {

inline bool SmokeRun() {
    static const bool On = [] {
        const char* value = std::getenv("EMBER_BENCH_SMOKE");
        return value != nullptr && *value != 0 && std::string(value) != "0";
    }();
    return On;
}

// Frames a smoke run times in a scene, and plays before them: together they reach a fight's first shot.
inline constexpr benchmark::IterationCount SmokeFrames = 3;

// The frames (iterations) a benchmark runs: its own count, or a smoke run's few.
inline benchmark::IterationCount Frames(benchmark::IterationCount full) { return SmokeRun() ? SmokeFrames : full; }

// For Apply: a benchmark whose iterations Google Benchmark chooses runs a smoke run's few instead.
inline void FewInSmokeRun(benchmark::internal::Benchmark* b) {
    if (SmokeRun()) b->Iterations(SmokeFrames);
}

// For Apply: a benchmark timed for at least two seconds, or for a smoke run's few iterations.
inline void TwoSecondsOrFew(benchmark::internal::Benchmark* b) {
    if (SmokeRun()) {
        b->Iterations(SmokeFrames);
    } else {
        b->MinTime(2.0);
    }
}

}  // namespace bench
