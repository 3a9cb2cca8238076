// The start every careful plan's frame shares: the boss read as its own class, the player and his
// centre, and what the plan keeps from frame to frame (a jump under way), made anew with each plan and
// so with each try.
#pragma once

#include <memory>

#include "BossFightPlan.h"
#include "FightMoves.h"
#include "enemies/Enemy.h"
#include "player/Player.h"

namespace game::test {

// A jump a plan holds from frame to frame.
struct HeldJump {
    int JumpFrames = 0;
    int JumpKey = 0;  // the direction held through the jump
};

// A plan against a boss of class Boss: every frame calls frame(boss, player, his centre's x, state, n).
template <class Run, class Boss, class State = HeldJump, class Frame>
BossFightPlan<Run> PlanAgainst(Frame frame) {
    auto state = std::make_shared<State>();
    BossFightPlan<Run> plan;
    plan.Frame = [state, frame](Run&, const Enemy& boss, int n) {
        const Player& p = Run::ThePlayer();
        frame(static_cast<const Boss&>(boss), p, p.Position.X + fightmoves::BodyHalf, state.get(), n);
    };
    return plan;
}

}  // namespace game::test
