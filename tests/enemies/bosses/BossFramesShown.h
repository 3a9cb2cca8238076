// The frames a table boss shows over one entry of its table: what its pictures show, each run of one
// frame said once, from the frame it stands on as the entry starts to the one it ends on.
#pragma once

#include <vector>

#include "fw/GameTime.h"

namespace game::test {

template <class Boss>
std::vector<int> FramesShownOver(Boss& boss, int action, const fw::GameTime& frame, int cap = 3000) {
    boss.Actions = {action};
    boss.ActionIndex = 0;
    boss.ActionDone = true;
    std::vector<int> shown{boss.Frame};
    for (int n = 0; n < cap; ++n) {
        boss.Update(frame);
        if (boss.Frame != shown.back()) shown.push_back(boss.Frame);
        if (boss.ActionDone) break;
    }
    return shown;
}

// The frames first..last in turn, counting down when last is below first.
inline std::vector<int> FramesFromTo(int first, int last) {
    std::vector<int> frames;
    const int step = last < first ? -1 : 1;
    for (int f = first; f != last + step; f += step) frames.push_back(f);
    return frames;
}

}  // namespace game::test
