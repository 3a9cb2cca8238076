// What a boss fight's plan is for the playthrough runs: the keys of each frame of one try against the
// boss, chosen by the boss's kind (BossFightPlans.h). A plan only presses keys: it may read whatever the
// game shows or holds to decide, and changes nothing. A plan is made anew for every try, so that what it
// keeps from frame to frame (a jump under way, a dodge) starts over with the fight.
#pragma once

#include <functional>
#include <memory>

#include "enemies/Enemy.h"

namespace game::test {

// Run: the playthrough fixture whose keys and helpers the plan uses.
template <class Run>
struct BossFightPlan {
    // One frame's keys (n: the frame of the try, from 0); the fixture steps the game after it.
    std::function<void(Run& run, const Enemy& boss, int n)> Frame;
    // A careful plan's fight is held to the lives budget. The fallback (today's plain fight, for a boss
    // with no plan of its own yet) is not: its fights' lives are printed, and it gets more tries.
    bool Careful = true;
};

// The plain fight every boss without a plan of its own gets: he faces the boss and fires, jumps at it
// and walks under it (the fixture's FightFrame), as the foes on the way are fought.
template <class Run>
BossFightPlan<Run> FallbackFight() {
    auto jumpFrames = std::make_shared<int>(0);
    BossFightPlan<Run> plan;
    plan.Frame = [jumpFrames](Run& run, const Enemy& boss, int n) { run.FightFrame(boss, n, *jumpFrames); };
    plan.Careful = false;
    return plan;
}

}  // namespace game::test
