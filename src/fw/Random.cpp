/*
 * Draws pseudo-random numbers from a ring of 55 integers: a step subtracts one entry from another,
 * stores the result back and hands it out. Seeding fills the ring, and the public draws scale the
 * raw value to the range asked for. Generators made without a seed get one from the clock or,
 * after SeedDefaults, from a counted sequence shared through atomics. The private draw helpers
 * take no lock, so their callers must already hold the mutex.
 */
#include "fw/Random.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <iterator>

namespace fw {
namespace {
namespace random {

constexpr int32_t Big = INT32_MAX;
constexpr int32_t GoldenRatioSeed = 161803398;

// The generator's arithmetic wraps around on 32 bits; spelled out so it is defined behaviour.
int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

std::atomic<bool> defaultsSeeded{false};
std::atomic<uint32_t> defaultSeed{0};
std::atomic<uint32_t> defaultCount{0};

// Both ways clear the top bit, so the seed is never negative and Seed uses it as it is.
int ClockSeed() {
    static std::atomic<uint32_t> counter{0};
    if (defaultsSeeded) {
        // The n-th default generator after SeedDefaults: the seed and n mixed (a SplitMix32 step).
        uint32_t z = defaultSeed + 0x9E3779B9u * (defaultCount.fetch_add(1) + 1);
        z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
        z = (z ^ (z >> 13)) * 0xC2B2AE35u;
        return static_cast<int>((z ^ (z >> 16)) & 0x7FFFFFFF);
    }
    auto ticks = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Two generators made in the same tick still differ.
    uint32_t mixed = static_cast<uint32_t>(ticks ^ (ticks >> 32)) + 0x9E3779B9u * counter.fetch_add(1);
    return static_cast<int>(mixed & 0x7FFFFFFF);
}

}  // namespace random
}  // namespace

Random::Random() : Random(random::ClockSeed()) {}

Random::Random(int seed) { Seed(seed); }

void Random::SeedDefaults(int seed) {
    random::defaultSeed = static_cast<uint32_t>(seed);
    random::defaultCount = 0;
    // Set last, so a thread that sees the flag go up for the first time also finds the seed and
    // the count in place.
    random::defaultsSeeded = true;
}

Random::Position Random::Save() {
    std::lock_guard<std::mutex> lock(mutex_);
    Position position;
    std::copy(std::begin(state_), std::end(state_), std::begin(position.State));
    position.Next = next_;
    position.NextP = nextP_;
    return position;
}

void Random::Restore(const Position& position) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::copy(std::begin(position.State), std::end(position.State), std::begin(state_));
    next_ = position.Next;
    nextP_ = position.NextP;
}

void Random::Seed(int seed) {
    std::lock_guard<std::mutex> lock(mutex_);
    // INT32_MIN has no positive counterpart, so it counts as INT32_MAX. Seeds 5 and -5 give the
    // same sequence.
    int32_t subtraction = seed == INT32_MIN ? INT32_MAX : (seed < 0 ? -seed : seed);
    int32_t mj = random::GoldenRatioSeed - subtraction;
    state_[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches each slot from 1 to 54 once (21,
        // 42, 8 and so on). Slot 0 stays unused.
        int ii = (21 * i) % 55;
        state_[ii] = mk;
        mk = random::WrapSub(mj, mk);
        if (mk < 0) mk = random::WrapSub(mk, -random::Big);
        mj = state_[ii];
    }
    for (int round = 0; round < 4; ++round)
        for (int i = 1; i < 56; ++i) {
            state_[i] = random::WrapSub(state_[i], state_[1 + (i + 30) % 55]);
            if (state_[i] < 0) state_[i] = random::WrapSub(state_[i], -random::Big);
        }
    next_ = 0;
    nextP_ = 21;
}

int32_t Random::NextRaw() {
    if (++next_ >= 56) next_ = 1;
    if (++nextP_ >= 56) nextP_ = 1;
    int32_t value = random::WrapSub(state_[next_], state_[nextP_]);
    // Big itself would make Sample return 1.0, which must stay excluded.
    if (value == random::Big) --value;
    // Subtracting -Big adds Big: -5 becomes 2147483642.
    if (value < 0) value = random::WrapSub(value, -random::Big);
    state_[next_] = value;
    return value;
}

double Random::Sample() { return NextRaw() * (1.0 / random::Big); }

// Two draws give enough bits to spread over a range wider than INT_MAX.
double Random::SampleForLargeRange() {
    int32_t result = NextRaw();
    // The second draw picks only the sign. The sum below then runs from 0 to 2 * Big - 2 and the
    // divisor is 2 * Big - 1, so the result stays below 1.
    if (NextRaw() % 2 == 0) result = -result;
    double d = result;
    d += random::Big - 1;
    d /= 2.0 * static_cast<uint32_t>(random::Big) - 1;
    return d;
}

int Random::Next() {
    std::lock_guard<std::mutex> lock(mutex_);
    return NextRaw();
}

int Random::Next(int max) {
    if (max <= 0) return 0;
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(Sample() * max);
}

int Random::Next(int min, int max) {
    if (max <= min) return min;
    std::lock_guard<std::mutex> lock(mutex_);
    int64_t range = static_cast<int64_t>(max) - min;
    // From -2000000000 to 2000000000 the range is 4000000000, too wide for one draw, so that case
    // takes two and moves the sequence on by two.
    if (range <= INT32_MAX) return static_cast<int>(Sample() * static_cast<double>(range)) + min;
    return static_cast<int>(static_cast<int64_t>(SampleForLargeRange() * static_cast<double>(range)) + min);
}

double Random::NextDouble() {
    std::lock_guard<std::mutex> lock(mutex_);
    return Sample();
}

}  // namespace fw
