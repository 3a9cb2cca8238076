/*
 * Turns elapsed time into whole fixed-length updates, carrying the remainder over to the next
 * call.
 */
#include "fw/FramePacer.h"

#include <algorithm>

namespace fw {

int FramePacer::UpdatesDue(int64_t now) {
    if (!started_) {
        // The first update runs at once.
        started_ = true;
        previous_ = now;
        accumulated_ = 0;
        return 1;
    }
    accumulated_ += std::max<int64_t>(now - previous_, 0);
    previous_ = now;
    const int64_t due = accumulated_ / step_;
    // Steps past the cap are dropped, not caught up later: with 5 due and a cap of 2, 3 go to
    // slipped_.
    if (due > MaxUpdatesPerDraw) {
        slipped_ += (due - MaxUpdatesPerDraw) * step_;
        accumulated_ -= (due - MaxUpdatesPerDraw) * step_;
    }
    const int updates = static_cast<int>(std::min<int64_t>(due, MaxUpdatesPerDraw));
    accumulated_ -= updates * step_;
    return updates;
}

// Measured from the last UpdatesDue call, not from the present moment.
int64_t FramePacer::WaitNanoseconds() const { return std::max<int64_t>(step_ - accumulated_, 0); }

}  // namespace fw
