// The playthrough's plan against the burrowing wyrm (chosen for its kind by BossFightPlans.h).
//
// Risen, the wyrm's head hangs far above the shots fired across the hall, and its body is a column
// that hurts whoever stands in it; the shots it spits and the swarm it lets out fly out over the hall.
// So he stands just outside the column, on the hall's middle side, facing away from it, and fires up
// past his shoulder into its head: an up shot leaves his gun a little behind his centre, close enough
// to the column to meet the head. He follows its sway a step at a time, stands further out while it
// shudders (its jolts would carry the column onto him) and while its head passes the floor's height,
// shoots the hatches' walkers and the hornets that come at him level with his gun, runs from any shot
// that would meet him and jumps the ones that fly level.
#pragma once

#include <cmath>

#include "BossFightPlan.h"
#include "FightMoves.h"
#include "enemies/bosses/BurrowingWyrm.h"
#include "enemies/contact/DartingHornet.h"
#include "level/Level.h"
#include "player/Player.h"
#include "shell/MainGame.h"

namespace game::test {

namespace wyrmfight {
inline constexpr float ColumnHalf = BurrowingWyrm::BodyHalfWidth;
inline constexpr float Station = 50.0f;         // where his centre stands out from its centre
inline constexpr float ShudderStation = 66.0f;  // out of reach of its jolts
inline constexpr float HeadStation = 62.0f;     // out of reach of its head passing the floor's height
inline constexpr float HeadClearY = 530.0f;     // its head above this is clear of him on the floor
inline constexpr float HeadReach = 56.0f;       // the head passing the floor touches a centre nearer
inline constexpr float SafetyMargin = 2.0f;
inline constexpr float ColumnSlack = 0.5f;    // a step's place this much outside the column still costs as in it
inline constexpr float SpeedCost = 0.5f;      // a step's cost for each unit of speed it leaves him with
inline constexpr float WalkerReach = 520.0f;  // a foe on the floor this near is shot first
inline constexpr int JumpLookAhead = 24;      // frames ahead a level shot is read
inline constexpr int JumpLead = 4;            // frames a jump takes to lift him over one
inline constexpr int JumpHoldFrames = 14;     // the jump key held
inline constexpr float StationSlack = 3.0f;   // nearer than this to the station he steps a frame at a time
inline constexpr float ApproachShort = 4.0f;  // a run to the station stops this far out: the wyrm sways
inline constexpr float RisingLead = 80.0f;    // world units below its risen height a rising column is kept out of
inline constexpr float RisingLow = BurrowingWyrm::RisenBelowY + RisingLead;
inline constexpr float HallMiddle = 1024.0f;
inline constexpr float HornetReach = 260.0f;  // a hornet this near, level with his gun, is shot first
inline constexpr float GunHeight = 36.0f;     // his side shots leave this far below his position
inline constexpr float GunBand = 40.0f;       // a hornet this far above or below that line is met
inline constexpr int DodgeLookAhead = 45;     // frames of a shot's flight he reads ahead
inline constexpr float HallLeft = 452.0f;     // his position's x between the hall's shut gates
inline constexpr float HallRight = 1660.0f;
}  // namespace wyrmfight

// The key of the step that keeps him nearest his station out from the column (`side` +1: right of
// it) after the wyrm's next sway: standing still where he can, facing away from it where he can.
inline int WyrmStationStep(const BurrowingWyrm& w, const Player& p, float side, float station) {
    using namespace wyrmfight;
    const float sway = !w.Segments.empty() && w.Segments[0].Offset + w.Segments[0].Step >= 1 ? BurrowingWyrm::SwayStep
                                                                                             : -BurrowingWyrm::SwayStep;
    const float nextX = w.Position.X + sway;
    const float cx = p.Position.X + fightmoves::BodyHalf;
    const float d = (cx - w.Position.X) * side;
    if (std::abs(d - station) > StationSlack + ApproachShort || std::abs(p.Velocity.X) > 1.0f)
        return fightmoves::KeyToward(cx, p.Velocity.X, w.Position.X + side * (station + ApproachShort), 1.0f);
    int key = 0;
    float best = 1e9f;
    for (const int k : {0, 1, -1}) {
        const float v = fightmoves::NextRunSpeed(p.Velocity.X, k, p.MaxRunSpeed);
        const float out = (cx + v - nextX) * side;
        const int facing = k != 0 ? k : p.Facing;
        float cost = std::abs(out - station) + std::abs(v) * SpeedCost;
        if (out < ColumnHalf + ColumnSlack) cost += 100.0f;
        if (static_cast<float>(facing) != side) cost += 1.0f;
        if (cost < best) {
            best = cost;
            key = k;
        }
    }
    return key;
}

// The nearest hornet coming at him level with his gun, if any: the way to face it (+1, -1), else 0.
inline int WyrmHornetToShoot(const Player& p) {
    using namespace wyrmfight;
    const float cx = p.Position.X + fightmoves::BodyHalf;
    const float gunY = p.Position.Y + GunHeight;
    float nearest = HornetReach;
    int way = 0;
    for (const auto& foe : MainGame::CurrentLevel->Foes) {
        if (!foe || !foe->Alive || foe->Health < 1 || !dynamic_cast<const DartingHornet*>(foe.get())) continue;
        const float dx = foe->Position.X - cx;
        if (std::abs(foe->Position.Y - gunY) > GunBand || std::abs(dx) > nearest) continue;
        nearest = std::abs(dx);
        way = dx > 0.0f ? 1 : -1;
    }
    return way;
}

// A step that keeps him clear of every shot in the air for the frames ahead, when standing would not:
// the way (+1, -1) that does, the way out from the column first; 0 when standing does, or nothing does.
inline int WyrmDodge(const Player& p, float side) {
    using namespace wyrmfight;
    const auto meets = [&](int key) {
        return fightmoves::ShotMeetsRunning(p.Position.X, p.Velocity.X, p.Position.Y, key, DodgeLookAhead,
                                            p.MaxRunSpeed, HallLeft, HallRight);
    };
    if (!meets(0)) return 0;
    const int out = side > 0.0f ? 1 : -1;
    if (!meets(out)) return out;
    if (!meets(-out)) return -out;
    return 0;
}

// The foe the hatches let out (not a hornet) nearest him on the floor, if one is near: the way to it.
inline int WyrmWalkerToShoot(const Player& p) {
    using namespace wyrmfight;
    const float cx = p.Position.X + fightmoves::BodyHalf;
    float nearest = WalkerReach;
    int way = 0;
    for (const auto& foe : MainGame::CurrentLevel->Foes) {
        if (!foe || !foe->Alive || foe->Health < 1 || dynamic_cast<const DartingHornet*>(foe.get()) ||
            dynamic_cast<const BurrowingWyrm*>(foe.get()))
            continue;
        const float dx = foe->Position.X - cx;
        if (foe->Position.Y < p.Position.Y - GunBand || std::abs(dx) > nearest) continue;
        nearest = std::abs(dx);
        way = dx > 0.0f ? 1 : -1;
    }
    return way;
}

template <class Run>
BossFightPlan<Run> BurrowingWyrmFight() {
    auto jumpFrames = std::make_shared<int>(0);
    BossFightPlan<Run> plan;
    plan.Frame = [jumpFrames](Run&, const Enemy& boss, int n) {
        using namespace wyrmfight;
        const auto& w = static_cast<const BurrowingWyrm&>(boss);
        const Player& p = Run::ThePlayer();
        const float side = w.Position.X < HallMiddle ? 1.0f : -1.0f;
        const int away = side > 0.0f ? 1 : -1;
        const float cx = p.Position.X + fightmoves::BodyHalf;
        const float out = (cx - w.Position.X) * side;
        // The head touches him as it passes the floor's height, going down or coming up: he stands
        // further out from the moment it starts down until it is up again.
        const bool headPassing = w.CurrentAction == BurrowingWyrm::Dive || w.CurrentAction == BurrowingWyrm::Burrow ||
                                 w.Position.Y > HeadClearY;
        const float station = w.CurrentAction == BurrowingWyrm::Shudder ? ShudderStation
                              : headPassing                             ? HeadStation
                                                                        : Station;
        int key = WyrmStationStep(w, p, side, station);
        // A foe of the hatches on the floor comes first: he stands and shoots it, turning to it with a
        // step's tap. A hornet level with his gun is shot where he stands still.
        int target = WyrmWalkerToShoot(p);
        if (target != 0) key = 0;
        if (target == 0 && key == 0) target = WyrmHornetToShoot(p);
        if (target != 0 && target != p.Facing) key = target;
        if (const int dodge = WyrmDodge(p, side); dodge != 0) key = dodge;
        // A shot flying level at him is jumped.
        const int level = fightmoves::FirstShotMeeting(p.Position.X, p.Position.Y, JumpLookAhead, true);
        if (*jumpFrames > 0)
            --*jumpFrames;
        else if (p.OnGround && level >= JumpLead)
            *jumpFrames = JumpHoldFrames;
        // Never into the column as it stands or rises, nor under the head as it passes: out first,
        // minding how far he would slide.
        const float limit = headPassing ? HeadReach : w.Position.Y < RisingLow ? ColumnHalf : 0.0f;
        const float slide = fightmoves::StoppingDistance(std::max(0.0f, -p.Velocity.X * side));
        if (limit > 0.0f && out - slide < limit + SafetyMargin) key = away;
        Run::Hold(fw::Keys::Right, key > 0);
        Run::Hold(fw::Keys::Left, key < 0);
        Run::Hold(fw::Keys::Up, target == 0);
        Run::Hold(fw::Keys::Z, *jumpFrames > 0);
        Run::Hold(fw::Keys::X, n % 2 == 0);
    };
    return plan;
}

}  // namespace game::test
