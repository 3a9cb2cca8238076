// The playthrough's plan against the forge warden (chosen for its kind by BossFightPlans.h).
//
// The warden hovers far above the shots fired across the forge, and only a narrow column under its
// centre touches: so he keeps under it and fires up into it, with the scatter gun's blast while his
// energy lasts, and holds his fire while its armour turns hits into repairs (launching, charging).
// Its sweeping arc strikes to one side of it at a time, never under it; he stays off the floor strips
// it arms before they fire, and runs from its homing orbs where his place would let one meet him.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "BossFightPlan.h"
#include "FightMoves.h"
#include "PlanFrame.h"
#include "combat/HomingOrbMissile.h"
#include "enemies/bosses/ForgeWarden.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/features/StripHazard.h"
#include "player/Player.h"
#include "player/Weapon.h"
#include "shell/MainGame.h"

namespace game::test {

namespace wardenfight {
inline constexpr float ArenaLeft = 676.0f;  // his centre between the forge's walls
inline constexpr float ArenaRight = 1756.0f;
inline constexpr float FloorY = 576.0f;
inline constexpr float UnderReach = 56.0f;  // this near under it, his up shots meet it
inline constexpr float BeamLeft = fightmoves::BodyHalf - StripHazard::ReachLeft;    // a strip's beam hurts a centre
inline constexpr float BeamRight = fightmoves::BodyHalf + StripHazard::ReachRight;  // this far into it, up to this
inline constexpr float BeamMargin = 12.0f;
inline constexpr float FiringMs = StripHazard::FiringMs;
inline constexpr float FrameMs = 1000.0f / 60.0f;
// The arc on its left strikes a centre from this far left to this far; on its right, likewise right.
inline constexpr float ArcNearLeft = ForgeWarden::ArcReachFar - fightmoves::BodyHalf;
inline constexpr float ArcFarLeft = ForgeWarden::ArcReachNear - fightmoves::BodyHalf;
inline constexpr float ArcNearRight = ForgeWarden::ArcReachNear + fightmoves::BodyHalf;
inline constexpr float ArcFarRight = ForgeWarden::ArcReachFar + fightmoves::BodyHalf;
inline constexpr float ArcMargin = 8.0f;
inline constexpr float StationSlack = 4.0f;
inline constexpr int OrbLookAhead = 90;  // frames of an orb's flight he reads ahead
inline constexpr int JumpHoldFrames = 30;
inline constexpr float ColumnClear = 48.0f;  // a centre this near its centre would jump into its column
}  // namespace wardenfight

// Where his centre should stand: under the warden, off the strips armed to fire and, while it
// sweeps, off both sides its arc strikes.
inline float WardenStation(const ForgeWarden& w, const Player& p) {
    using namespace wardenfight;
    std::vector<fightmoves::HarmSpan> harm;
    levelquery::ForEvery<StripHazard>(*MainGame::CurrentLevel, [&](const StripHazard& strip) {
        if (strip.ArmedLeftMs <= 0.0f) return;
        const int until = strip.ArmedLeftMs < FiringMs ? 0 : static_cast<int>((strip.ArmedLeftMs - FiringMs) / FrameMs);
        harm.push_back(
            {strip.Position.X + BeamLeft - BeamMargin, strip.Position.X + BeamRight + BeamMargin, false, until});
    });
    const bool sweeping = w.CurrentStage == ForgeWarden::ArcLeft || w.CurrentStage == ForgeWarden::ArcRight;
    if (sweeping) {
        harm.push_back({w.Position.X - ArcNearLeft - ArcMargin, w.Position.X - ArcFarLeft + ArcMargin});
        harm.push_back({w.Position.X + ArcNearRight - ArcMargin, w.Position.X + ArcFarRight + ArcMargin});
    }
    return fightmoves::ClearStation(p, w.Position.X + (sweeping ? (ArcNearRight - ArcFarLeft) / 2.0f : 0.0f), harm,
                                    ArenaLeft, ArenaRight);
}

// How he keeps the homing orbs in the air off him: the keys of each frame from now, and the frame he
// jumps at (0: no jump).
struct WardenDodgePlan {
    std::function<int(int)> Keys;
    int JumpAt = 0;
};
// Where his own key would let an orb meet him: he stands a while, or not at all, and then runs one
// way or the other (the orbs turn ever more slowly as they fly, so a late run takes him out from
// under one), or jumps one that comes in low. The first way that keeps every orb off him is taken;
// where none does, the one that is met latest. None when his own key keeps them off.
inline std::optional<WardenDodgePlan> WardenDodge(const ForgeWarden& w, const Player& p, int key) {
    using namespace wardenfight;
    const fightmoves::HomingFlight orb{HomingOrbMissile::SpeedCap, HomingOrbMissile::TurnStep,
                                       HomingOrbMissile::TurnFloor};
    // The first frame an orb meets him on this plan (0: none does).
    const auto meets = [&](const WardenDodgePlan& plan) {
        int first = 0;
        for (const auto& shot : MainGame::Projectiles) {
            const auto* m = dynamic_cast<const HomingOrbMissile*>(shot.get());
            if (!m || !m->Alive) continue;
            const int t = fightmoves::MissileMeetsRunning(
                *m, orb, p.Position.X, p.Velocity.X, p.Position.Y, plan.Keys, plan.JumpAt, OrbLookAhead, p.MaxRunSpeed,
                ArenaLeft - fightmoves::BodyHalf, ArenaRight - fightmoves::BodyHalf, FloorY);
            if (t > 0 && (first == 0 || t < first)) first = t;
        }
        return first;
    };
    if (meets({[key](int) { return key; }}) == 0) return std::nullopt;
    std::vector<WardenDodgePlan> plans;
    for (const int wait : {0, 8, 16, 24, 32, 48})
        for (const int way : {1, -1}) plans.push_back({[wait, way](int t) { return t <= wait ? 0 : way; }});
    // Not under its body, where a jump would take him into the column that touches.
    const bool underIt = std::abs(p.Position.X + fightmoves::BodyHalf - w.Position.X) < ColumnClear;
    for (const int jumpAt : {1, 4, 8, 12, 16, 24})
        for (const int way : {0, 1, -1})
            if (!underIt) plans.push_back({[way](int) { return way; }, jumpAt});
    std::optional<WardenDodgePlan> best;
    int latest = 0;
    for (const WardenDodgePlan& plan : plans) {
        const int t = meets(plan);
        if (t == 0) return plan;
        if (t > latest) {
            latest = t;
            best = plan;
        }
    }
    return best;
}

template <class Run>
BossFightPlan<Run> ForgeWardenFight() {
    const auto frame = [](const ForgeWarden& w, const Player& p, const float cx, HeldJump* state, int n) {
        using namespace wardenfight;
        const float station = WardenStation(w, p);
        int key = fightmoves::KeyToward(cx, p.Velocity.X, station, StationSlack);
        const auto dodge = p.OnGround ? WardenDodge(w, p, key) : std::nullopt;
        if (dodge) key = dodge->Keys(1);
        // A jump once begun is held to its end; on the floor, a dodge's jump starts now.
        if (!state->HoldOn(key) && dodge && dodge->JumpAt == 1) state->Begin(JumpHoldFrames, key);
        const bool under = std::abs(cx - w.Position.X) < UnderReach;
        const bool armoured = w.CurrentStage == ForgeWarden::Launching || w.CurrentStage == ForgeWarden::Charging;
        HoldRunAndJump<Run>(key, *state);
        Run::Hold(fw::Keys::Up, true);
        const bool fire = under && !armoured && w.ActionIndex >= 0;
        HoldFire<Run>(fire, fire && BlastReady(p), n);
    };
    return PlanAgainst<Run, ForgeWarden>(frame);
}

}  // namespace game::test
