// Pacing of the real-time loop: every update advances the game by one fixed step, as many updates
// run as the clock allows, then one draw. When drawing is slow the game still keeps time by running
// several updates before the next draw, at most MaxUpdatesPerDraw; beyond that the lost time is let
// go, so a long stall never makes the game race afterwards.
#pragma once

#include <cstdint>

namespace fw {

class FramePacer {
public:
    static constexpr int MaxUpdatesPerDraw = 4;

    // step: the fixed update step in nanoseconds.
    explicit FramePacer(int64_t stepNanoseconds) : step_(stepNanoseconds) {}

    // The updates due at this time (0..MaxUpdatesPerDraw) before the next draw; they count as done.
    int UpdatesDue(int64_t nowNanoseconds);
    // How long until the next update is due, after UpdatesDue answered 0.
    int64_t WaitNanoseconds() const;
    // When the last update UpdatesDue handed out was due (the clock's time for it; a frame that
    // started late started after it).
    int64_t DueNanoseconds() const { return previous_ - accumulated_; }
    // Time that was let go so far, in nanoseconds (the game ran slower than the clock by this much).
    int64_t SlippedNanoseconds() const { return slipped_; }

private:
    int64_t step_;
    int64_t previous_ = 0;
    int64_t accumulated_ = 0;
    int64_t slipped_ = 0;
    bool started_ = false;
};

}  // namespace fw
