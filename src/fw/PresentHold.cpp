#include "fw/PresentHold.h"

#include <algorithm>

namespace fw {

int64_t PresentHold::WaitBeforeShowing(int64_t due, int64_t drawn) {
    const int64_t took = std::max<int64_t>(drawn - due, 0);
    recent_[static_cast<size_t>(next_)] = took;
    next_ = (next_ + 1) % RecentFrames;
    // (Slots not yet written hold 0, which no drawing time is below.)
    const int64_t slowest = *std::max_element(recent_.begin(), recent_.end());
    const int64_t latest = std::max<int64_t>(step_ - ShowingNanoseconds, 0);
    const int64_t showAt = due + std::min(slowest + SlackNanoseconds, latest);
    return std::max<int64_t>(showAt - drawn, 0);
}

}  // namespace fw
