// Game clock values handed to Update and Draw.
#pragma once

#include <compare>
#include <cstdint>

namespace fw {

// A span of time kept in ticks of 100 ns, so that 1/60 s is exact to the tick.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10000;
    static constexpr int64_t TicksPerSecond = 10000000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    static constexpr TimeSpan FromTicks(int64_t t) { return TimeSpan(t); }
    static constexpr TimeSpan FromMilliseconds(double ms) {
        return TimeSpan(static_cast<int64_t>(ms * static_cast<double>(TicksPerMillisecond)));
    }
    static constexpr TimeSpan FromSeconds(double s) {
        return TimeSpan(static_cast<int64_t>(s * static_cast<double>(TicksPerSecond)));
    }

    constexpr int64_t Ticks() const { return ticks_; }
    // The whole-millisecond component, 0..999 (16 for a 1/60 s frame).
    constexpr int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr double TotalMilliseconds() const {
        return static_cast<double>(ticks_) / static_cast<double>(TicksPerMillisecond);
    }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / static_cast<double>(TicksPerSecond); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    TimeSpan& operator+=(TimeSpan o) {
        ticks_ += o.ticks_;
        return *this;
    }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks_ = 0;
};

struct GameTime {
    TimeSpan ElapsedGameTime;
    TimeSpan TotalGameTime;
    bool IsRunningSlowly = false;
};

// The fixed step the game runs at; the game never changes it.
constexpr TimeSpan TargetElapsedTime = TimeSpan::FromTicks(TimeSpan::TicksPerSecond / 60);

}  // namespace fw
