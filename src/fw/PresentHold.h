// Where the display does not pace the swaps (a software GL on a virtual X server has no refresh to
// wait for), a frame is shown the moment its drawing ends, and the time between two shown frames
// follows the drawing's cost: a quick frame after a slow one shows early, a slow one after a quick
// one late. Like a display's refresh, the hold shows each frame at a steady point of its step: as
// far into the step as the slowest of the recent frames needed, never so far that showing it runs
// into the next step. Updates and their catch-up are not touched; only the swap waits.
#pragma once

#include <array>
#include <cstdint>

namespace fw {

class PresentHold {
public:
    // The frames whose drawing sets the point (half a second at 60 frames a second).
    static constexpr int RecentFrames = 30;
    // Beyond the slowest recent frame: the wake-up's lateness on a busy core.
    static constexpr int64_t SlackNanoseconds = 500'000;
    // Left of the step for showing the frame (the swap's copy into the window) and waking for the next.
    static constexpr int64_t ShowingNanoseconds = 3'000'000;

    explicit PresentHold(int64_t stepNanoseconds) : step_(stepNanoseconds) {}

    // The frame whose update was due at dueNs finished drawing at drawnNs: how long to wait before
    // it is shown (0: at once).
    int64_t WaitBeforeShowing(int64_t dueNanoseconds, int64_t drawnNanoseconds);

private:
    int64_t step_;
    std::array<int64_t, RecentFrames> recent_{};  // drawing times, from the update's due time
    int next_ = 0;
};

}  // namespace fw
