// The playthrough's plan against the core guardian (chosen for its kind by BossFightPlans.h).
//
// The guardian hovers at the travelling arena's left, moving only up and down. Everything it fires
// leaves it rightwards: its fans and cannon orbs from its guns, its sweeping beam from its centre
// out to its reach. Between its body and the arena's left wall there is a strip as wide as he is,
// which none of them reaches: he makes for it when the way there is clear and fights from it, facing
// the guardian and firing into its body (jumping to meet it when it hovers high). Its missiles chase
// him there and its gunners fire at him; those, and its body on the way in, are dodged by the shared
// foresight (CarefulFight.h).
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

#include "BossFightPlan.h"
#include "CarefulDeaths.h"
#include "CarefulFight.h"
#include "CarefulShots.h"
#include "combat/ReboundingBossOrb.h"
#include "enemies/bosses/CoreBoss.h"
#include "level/Level.h"
#include "objects/features/SplittingObject.h"
#include "shared/GameState.h"

namespace game::test {

namespace corefight {

namespace tune = playertuning;
using careful::Box;
using careful::Path;

inline constexpr int Horizon = 50;
inline constexpr int PlacedFrames = 30;
inline constexpr float BeamReach = static_cast<float>(CoreBoss::BeamReach);  // right of its centre the beam burns
inline constexpr float HalfSpeed = CoreBoss::Speed / 2.0f;                   // world units a frame it moves up or down
inline constexpr float BeamStepMs = CoreBoss::BeamStepMs;
inline constexpr int WarningLoops = CoreBoss::BeamWarningLoops;
inline constexpr int WarningFrames = CoreBoss::BeamWarningLastFrame + 1;  // the frames of one warning
// Where his centre stands in the strip: his hit box against the arena's left wall (a cell thick).
inline constexpr float StripX = tune::CellSizeF - tune::HitInset + tune::BodyHalf;
inline constexpr float TouchMargin = 6.0f;  // kept from its body above and below
inline constexpr float OrbHalf = static_cast<float>(ReboundingBossOrb::BoxHalf);
inline constexpr float ArenaLeftX = -64.0f;  // his corner past either end of the arena: death
inline constexpr float ArenaRightX = 1280.0f;
inline constexpr float ThrowBack = 130.0f;  // world units a hit throws him back, away from his facing
inline constexpr double InLineWorth = 0.5;  // a frame his gun meets it is worth this much placing
inline constexpr double FacingWorth = 0.2;  // a frame he faces it is worth this much placing
// Its fall sends the platforms off to the right with whoever stands on them, away from the arena's
// door: with its health this low he fights on from the floor.
inline constexpr int FinishingHealth = 120;
// Below this he holds his fire while over a platform, or while its fall would hold him in its reach.
inline constexpr int LastBlowHealth = 40;
// World units its body shakes about where it fell, each of its dying frames (up, or to either side).
inline constexpr float DyingShake = 4.0f;
inline constexpr double OffTheFloor = 3.0;  // a frame stood on a platform then costs this much placing

// The frames ahead before its beam can burn: the rest of its reposition to a bound, then the warning;
// 0: it burns now; INT_MAX: no beam is coming.
inline int FramesToTheBeam(const CoreBoss& b) {
    const auto warning = [](int loopsDone, int frame) {
        const int steps = (WarningLoops - loopsDone) * WarningFrames - frame;
        return std::max(0, static_cast<int>(static_cast<float>(steps) * BeamStepMs / careful::FrameMs));
    };
    if (b.CurrentAction == CoreBoss::BeamSweep) {
        if (b.Frame >= CoreBoss::BeamFirstBurningFrame || b.RepeatCount >= WarningLoops) return 0;
        return warning(b.RepeatCount, std::max(0, b.Frame));
    }
    if (b.CurrentAction != CoreBoss::Reposition) return INT_MAX;
    const float toBound =
        b.Velocity.Y > 0.0f ? CoreBoss::BottomBound - b.Position.Y : b.Position.Y - CoreBoss::TopBound;
    return static_cast<int>(std::max(0.0f, toBound) / HalfSpeed) + warning(0, 0);
}

// A rebounding orb's way ahead: it flips its rise at any solid cell its box meets.
inline void AddReboundingOrb(careful::Harm& harm, const Projectile& orb, const CollisionGrid& grid, int horizon) {
    fw::Vector2 at = orb.Position;
    fw::Vector2 v = orb.Velocity;
    std::vector<Box> boxes;
    for (int t = 1; t <= horizon; ++t) {
        at = at + v;
        const Box box = Box::Around(at, OrbHalf, OrbHalf);
        const int r0 = fw::Trunc(box.T) / tune::CellSize, r1 = fw::Trunc(box.B) / tune::CellSize;
        const int c0 = fw::Trunc(box.L) / tune::CellSize, c1 = fw::Trunc(box.R) / tune::CellSize;
        bool wall = false;
        for (int r = r0; r <= r1 && !wall; ++r)
            for (int c = c0; c <= c1 && !wall; ++c)
                wall = r >= 0 && c >= 0 && r < grid.Rows() && c < grid.Columns() && grid(r, c) == collision::Solid;
        if (wall) v.Y = -v.Y;
        boxes.push_back(Box::Around(at, careful::Mover{}.HalfW, careful::Mover{}.HalfH));
    }
    harm.Fire([boxes](int t, const Box& hit) {
        return t >= 1 && t <= static_cast<int>(boxes.size()) && boxes[static_cast<size_t>(t - 1)].Meets(hit);
    });
}

inline void AddHarm(careful::Harm& harm, const CoreBoss& b, const CollisionGrid& grid) {
    careful::AddShotsInFlight(harm, grid);
    for (const auto& shot : GameState::Projectiles)
        if (shot && shot->Alive && dynamic_cast<const ReboundingBossOrb*>(shot.get()))
            AddReboundingOrb(harm, *shot, grid, Horizon);
    careful::AddFoes(harm, GameState::CurrentLevel->Foes, b);
    // Its sides are where the game's touch has them (whole units): the strip beside it is a hit box
    // wide, so the margin the foresight keeps is taken off them again.
    const fw::Rectangle bounds = b.Bounds();
    const Box body{static_cast<float>(bounds.X) + harm.Margin, static_cast<float>(bounds.Y) - TouchMargin,
                   static_cast<float>(bounds.X + bounds.Width) - harm.Margin,
                   static_cast<float>(bounds.Y + bounds.Height) + TouchMargin};
    harm.Body([body](int, const Box& hit) { return body.Meets(hit); });
}

// What ends a life here: off the arena's ends he falls to his death (his corner past either end line),
// and its beam burns him from the frame it fires, at every height it sweeps.
inline std::vector<careful::Deadly> Deaths(const CoreBoss& b, int beamIn) {
    const float hitRight = static_cast<float>(tune::HitInset + tune::HitWidth);  // his hit box's right from his corner
    std::vector<careful::Deadly> deaths = {{{-100000.0f, -100000.0f, ArenaLeftX + tune::HitInset, 100000.0f}},
                                           {{ArenaRightX + hitRight, -100000.0f, 100000.0f, 100000.0f}}};
    if (beamIn != INT_MAX)
        deaths.push_back({{b.Position.X, -10000.0f, b.Position.X + BeamReach, 10000.0f}, std::max(1, beamIn)});
    return deaths;
}

// A hit throws him back, away from the way he faces as it lands, which the foresight cannot tell
// for sure: thrown either way into the void past an end, or into the beam, it costs a life.
inline bool ThrownToHisDeath(const careful::Body& at, const std::vector<careful::Deadly>& deaths) {
    for (const float way : {-1.0f, 1.0f}) {
        careful::Body thrown = at;
        thrown.At.X += way * ThrowBack;
        const Box hit = thrown.Hit();
        for (const careful::Deadly& d : deaths)
            if (d.Where.Meets(hit)) return true;
    }
    return false;
}

// Its fall: its body shakes about where it fell while it dies, and hurts on touch; the first frame he
// stands after it his controls are held until the arena has gone. His last blow waits for a place where
// the shaking body cannot reach him where he comes down (on the floor under him): from the strip
// beside it, one where it hovers above his head.
inline bool ItsFallReaches(const CoreBoss& b, const Player& p, float floorY) {
    const fw::Rectangle r = b.Bounds();
    const Box shaken = Box{static_cast<float>(r.X) - DyingShake, static_cast<float>(r.Y) - DyingShake,
                           static_cast<float>(r.X + r.Width) + DyingShake, static_cast<float>(r.Y + r.Height)}
                           .Grown(TouchMargin);
    careful::Body landed = careful::BodyOf(p, false);
    landed.At.Y = std::max(landed.At.Y, floorY);
    return shaken.Meets(landed.Hit());
}

// The splitting platforms' tops, each carrying who stands on it at its speed.
inline std::vector<careful::Ledge> Platforms() {
    std::vector<careful::Ledge> tops;
    for (const auto& object : GameState::CurrentLevel->Objects)
        if (const auto* s = dynamic_cast<const SplittingObject*>(object.get()); s && s->Alive)
            tops.push_back({s->Position.X, s->Position.X + s->Size.X, s->Position.Y, s->Parameter.X});
    return tops;
}

class Plan {
public:
    void Frame(const CoreBoss& b) {
        const Player& p = *GameState::PlayerInstance;
        const CollisionGrid& grid = GameState::CurrentLevel->Collision;
        const int beamIn = FramesToTheBeam(b);
        careful::Harm harm;
        AddHarm(harm, b, grid);
        careful::Ground ground{&grid, Platforms(), {}};
        const careful::Body now = careful::BodyOf(p, pilot_.JumpHeld());
        const Box target = Box::Around(b.Position, b.Size.X / 2.0f, b.Size.Y / 2.0f);
        const float floorY = b.Health <= FinishingHealth ? FloorStandY(p, grid) : -100000.0f;
        const std::vector<careful::Deadly> deaths = Deaths(b, beamIn);
        const careful::Choice choice = careful::ChooseClearOf(
            deaths, now, ground, harm,
            [&](const Path& path, const careful::Keys& keys) {
                return Placing(path, keys, b.Position.X, target, floorY, b.Health <= LastBlowHealth);
            },
            Horizon, [&deaths](const careful::Body& at) { return ThrownToHisDeath(at, deaths); });
        const int facing = pilot_.Drive(p, choice, b.Position.X, PlacedFrames);
        // Its last blows only from over the floor (on a platform at its fall he would ride away), and
        // out of its fall's reach.
        if (b.Health <= LastBlowHealth &&
            (OverAPlatform(p, ground.Fixed) || ItsFallReaches(b, p, FloorStandY(p, grid))))
            gunner_.Fire(p, facing, std::vector<Box>{});
        else
            gunner_.Fire(p, facing, target);
    }

private:
    // A platform's top lies under his feet (or at them).
    static bool OverAPlatform(const Player& p, const std::vector<careful::Ledge>& tops) {
        const careful::Box hit = careful::BodyOf(p, false).Hit();
        const float feet = p.Position.Y + tune::BodySizeF;
        for (const careful::Ledge& top : tops)
            if (hit.R > top.Left && hit.L < top.Right && top.Top >= feet - 1.0f) return true;
        return false;
    }
    // Where his corner stands on the arena's floor (the first solid cell under the arena's top).
    static float FloorStandY(const Player& p, const CollisionGrid& grid) {
        const int c = fw::Trunc(p.Position.X + tune::BodyHalf) / tune::CellSize;
        int r = 1;
        while (r < grid.Rows() && grid(r, c) != collision::Solid) ++r;
        return static_cast<float>(r * tune::CellSize) - tune::BodySizeF;
    }
    // floorY: where his corner stands on the floor, which he keeps to (far above it: anywhere).
    // lastBlows: a jump from the floor to meet it costs nothing (its fall cannot reach him above it).
    static double Placing(const Path& path, const careful::Keys& keys, float bossX, const Box& target, float floorY,
                          bool lastBlows) {
        double score = 0.0;
        const int n = std::min<int>(PlacedFrames, static_cast<int>(path.size()) - 1);
        for (int i = 1; i <= n; ++i) {
            const careful::Body& at = path[static_cast<size_t>(i)];
            score -= std::abs(at.Centre().X - StripX) / 200.0f;
            const int toward = bossX > at.Centre().X ? 1 : -1;
            if (at.Facing == toward) score += FacingWorth;
            const float gunY = at.At.Y + careful::Gunner::MuzzleY;
            if (gunY > target.T - 16.0f && gunY < target.B + 16.0f && at.Facing == toward) score += InLineWorth;
            if (at.At.Y < floorY - 1.0f && (at.OnGround || !lastBlows))
                score -= at.OnGround ? OffTheFloor : std::max(0.0f, floorY - at.At.Y) / tune::CellSizeF;
        }
        if (keys.JumpAt >= 0 && !lastBlows) score -= 2.0;
        return score;
    }

    careful::Gunner gunner_;
    careful::Pilot pilot_;
};

}  // namespace corefight

template <class Run>
BossFightPlan<Run> CoreBossFight() {
    auto plan = std::make_shared<corefight::Plan>();
    BossFightPlan<Run> fight;
    fight.Frame = [plan](Run&, const Enemy& boss, int) { plan->Frame(static_cast<const CoreBoss&>(boss)); };
    return fight;
}

}  // namespace game::test
