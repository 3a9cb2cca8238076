// The start every careful plan's frame shares: the boss read as its own class, the player and his
// centre, and what the plan keeps from frame to frame (a jump under way), made anew with each plan and
// so with each try; and the keys most frames end with: the run and the jump, the shot and the blast.
#pragma once

#include <memory>

#include "BossFightPlan.h"
#include "FightMoves.h"
#include "enemies/Enemy.h"
#include "fw/Keys.h"
#include "player/Player.h"
#include "player/Weapon.h"

namespace game::test {

// A jump a plan holds from frame to frame.
struct HeldJump {
    int JumpFrames = 0;
    int JumpKey = 0;  // the direction held through the jump

    // A jump once begun is held to its end: while it lasts, a frame of it is spent and `key` becomes
    // the direction it holds. False when no jump is under way.
    bool HoldOn(int& key) {
        if (JumpFrames <= 0) return false;
        --JumpFrames;
        key = JumpKey;
        return true;
    }
    void Begin(int frames, int key) {
        JumpFrames = frames;
        JumpKey = key;
    }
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

// The run toward `key` (-1 left, 1 right, 0 none), and the jump key while the held jump lasts.
template <class Run>
void HoldRunAndJump(int key, const HeldJump& jump) {
    Run::Hold(fw::Keys::Right, key > 0);
    Run::Hold(fw::Keys::Left, key < 0);
    Run::Hold(fw::Keys::Z, jump.JumpFrames > 0);
}

// Whether his energy pays for the scatter gun's blast.
inline bool BlastReady(const Player& p) { return p.CurrentWeapon && p.Energy >= p.CurrentWeapon->EnergyCost; }

// Every other frame (n: the try's frame) the blast where `blast`, else the plain shot where `fire`.
template <class Run>
void HoldFire(bool fire, bool blast, int n) {
    Run::Hold(fw::Keys::C, blast && n % 2 == 0);
    Run::Hold(fw::Keys::X, fire && !blast && n % 2 == 0);
}

}  // namespace game::test
