// The game's pseudo-random generator: the same seed gives the same numbers on every machine.
#pragma once

#include <cstdint>
#include <mutex>

namespace fw {

// Knuth's subtractive generator, with the integer and range rules the game's arithmetic expects.
// Every call takes an internal lock, so one generator can be shared by the frame loop and the
// loading threads.
class Random {
public:
    // Seeded from the clock, or after SeedDefaults from that sequence.
    Random();
    explicit Random(int seed);
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;

    // Restarts the sequence as if newly made with this seed.
    void Seed(int seed);
    // From now on generators made without a seed take their seeds from a sequence that starts with
    // this one instead of the clock, so a run with a fixed seed makes the same numbers every time.
    static void SeedDefaults(int seed);

    // 0 to INT_MAX - 1.
    int Next();
    // 0 to max - 1; a max of 0 or less gives 0.
    int Next(int max);
    // min to max - 1; a max not above min gives min.
    int Next(int min, int max);
    // 0 (included) to 1 (excluded).
    double NextDouble();

    // The whole sequence position: restored, the generator gives again the numbers it gave after
    // the save (work that must leave the sequence as it found it saves and restores around itself).
    struct Position {
        int32_t State[56] = {};
        int Next = 0;
        int NextP = 0;
    };
    Position Save();
    void Restore(const Position& position);

private:
    int32_t NextRaw();
    double Sample();
    double SampleForLargeRange();

    std::mutex mutex_;
    int32_t state_[56] = {};
    int next_ = 0;
    int nextP_ = 0;
};

}  // namespace fw
