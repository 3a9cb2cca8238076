// The playthrough's plan against the gate boss (chosen for its kind by BossFightPlans.h).
//
// The boss walks from wall to wall, lobs bombs that burst into rings, fires volleys of chasing
// missiles, rides a gate up and back down at a wall, and aims a beam three or four times an attack:
// each aim is taken at his centre, and the beam burns that line for the second half of its cycle. The
// boss foresees all of that itself (GateBoss::Ahead); the plan reads it, adds the bombs' flight and
// keeps out of it all (CarefulFight.h): he stands on the floor at a shooting distance, faces the boss
// and fires, jumps over it when it walks at him, and is in the air, high, when an aim is taken, so
// that the beam's line passes over him once he has landed.
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "BossFightPlan.h"
#include "CarefulFight.h"
#include "CarefulShots.h"
#include "enemies/bosses/GateBoss.h"
#include "level/Level.h"
#include "player/GateBossBomb.h"
#include "shared/GameState.h"

namespace game::test {

namespace gateboss {

namespace tune = playertuning;
using careful::Box;
using careful::Path;

inline constexpr int Horizon = 80;              // frames foreseen: an aim, and the whole beam it fires
inline constexpr float BodyTouchMargin = 6.0f;  // world units his path keeps clear of its sides

// The first frame of the path a beam burns him: the cycle under way along its aim, and each aim the
// boss foresees at where the path has him then, firing from its foreseen body.
inline int BeamMeets(const GateBoss::Outlook& boss, float angle, const Path& path, float margin) {
    int first = INT_MAX;
    const auto burns = [&](int t, float along) {
        if (t < 1 || t >= static_cast<int>(path.size())) return;
        const fw::Vector2 from = boss.Frames[static_cast<size_t>(std::min<int>(t, boss.Frames.size() - 1))].Centre;
        if (careful::RayMeets(from, along, path[static_cast<size_t>(t - 1)].Hit().Grown(margin)))
            first = std::min(first, t);
    };
    for (int t : boss.BeamFires) burns(t, angle);
    for (const GateBoss::ComingAim& aim : boss.Aims) {
        if (aim.Frame < 1 || aim.Frame >= static_cast<int>(path.size())) continue;
        const float along = careful::AimFrom(aim.From, path[static_cast<size_t>(aim.Frame - 1)].At);
        for (int t = aim.FireFrom; t <= aim.FireTo; ++t) burns(t, along);
    }
    return first;
}

// ---- The bombs ---------------------------------------------------------------------------------
// A bomb flown ahead: drag, gravity, the bounce off walls and the floor, and its burst on time into
// a ring of eight shots.
inline void AddBomb(careful::Harm& harm, fw::Vector2 at, fw::Vector2 v, bool resting, int from, int burst,
                    const CollisionGrid& grid, int horizon) {
    const float probe = static_cast<float>(GateBossBomb::ProbeHalf);
    const float reach = static_cast<float>(GateBossBomb::RestingReach);
    for (int t = from + 1; t <= std::min(burst, horizon); ++t) {
        if (!resting) {
            if (v.X > 0.0f) v.X -= ThrownObject::Drag;
            if (v.X < 0.0f) v.X += ThrownObject::Drag;
            if (v.Y < ThrownObject::FallLimit) v.Y += ThrownObject::Gravity;
            at.X += v.X;
            const int row = fw::Trunc(at.Y) / tune::CellSize;
            if (grid(row, fw::Trunc(at.X + probe) / tune::CellSize) == collision::Solid ||
                grid(row, fw::Trunc(at.X - probe) / tune::CellSize) == collision::Solid) {
                at.X -= v.X;
                v.X *= ThrownObject::WallBounce;
            }
            at.Y += v.Y;
            const int below = fw::Trunc(at.Y + probe) / tune::CellSize;
            if (v.Y > 0.0f && grid(below, fw::Trunc(at.X) / tune::CellSize) == collision::Solid) {
                at.Y = static_cast<float>(below * tune::CellSize) - GateBossBomb::OnTop;
                if (v.Y < ThrownObject::Settling) {
                    v = {0.0f, 0.0f};
                    resting = true;
                } else {
                    v.Y = ThrownObject::Hop;
                }
            }
        }
        // Touched (flying: its square on his body; resting: the box above it), it bursts on him.
        careful::Mover touch;
        touch.At = resting ? at + fw::Vector2(0.0f, -reach / 2.0f) : at;
        touch.HalfW = (resting ? reach : probe) + tune::HitInset;
        touch.HalfH = resting ? reach / 2.0f : probe;
        touch.From = touch.To = t;
        harm.Movers.push_back(touch);
    }
    if (burst > horizon) return;
    for (int k = 0; k < GateBossBomb::RingShots; ++k) {
        careful::Mover shot;
        const float a = static_cast<float>(k) * (2.0f * fw::Pi / static_cast<float>(GateBossBomb::RingShots));
        shot.V = fw::Vector2(std::sin(a), -std::cos(a)) * GateBossBomb::RingSpeed;
        shot.At = at - shot.V * static_cast<float>(burst);
        shot.From = burst;
        harm.Movers.push_back(shot);
    }
}

// ---- The plan ----------------------------------------------------------------------------------
inline constexpr float BestDistance = 300.0f;  // world units from the boss he likes to shoot from
inline constexpr float WallRoom = 96.0f;       // world units he likes to keep from a wall
inline constexpr int PlacedFrames = 30;        // frames of the path that count for his placing
inline constexpr int ArenaLeftColumn = 13;     // the arena's floor between its walls, in grid columns
inline constexpr int ArenaRightColumn = 27;
inline constexpr float InLineSlack = 16.0f;  // world units above and below its body his shots still count
inline constexpr double JumpCost = 2.0;      // a jump only where it is needed

class Plan {
public:
    void Frame(const GateBoss& boss) {
        const Player& p = *GameState::PlayerInstance;
        const CollisionGrid& grid = GameState::CurrentLevel->Collision;
        const GateBoss::Outlook ahead = boss.Ahead(Horizon);
        careful::Harm harm;
        careful::AddShotsInFlight(harm, grid);
        for (const auto& thrown : GameState::ThrownObjects)
            if (const auto* bomb = dynamic_cast<const GateBossBomb*>(thrown.get()); bomb && bomb->Alive)
                AddBomb(harm, bomb->Position, bomb->Velocity, bomb->Resting, 0,
                        GateBossBomb::Fuse + 1 - bomb->FuseTicks, grid, Horizon);
        // Each bomb it is about to throw, from the frame it leaves (its fuse starts then).
        for (const GateBoss::ComingThrow& th : ahead.Throws)
            AddBomb(harm, th.From, th.Velocity, false, th.Frame, th.Frame + GateBossBomb::Fuse + 1, grid, Horizon);
        const fw::Vector2 half = boss.Size / 2.0f;
        harm.Body([&ahead, half](int t, const Box& hit) {
            return Box::Around(ahead.Frames[static_cast<size_t>(t)].Centre, half.X + BodyTouchMargin, half.Y)
                .Meets(hit);
        });
        // A raised gate is a wall he keeps out of.
        for (const auto& gate : {boss.LeftGate, boss.RightGate})
            if (gate && gate->Position.Y < ArenaGate::LoweredY) {
                const Box wall{gate->Position.X, gate->Position.Y, gate->Position.X + gate->Size.X, 10000.0f};
                harm.Body([wall](int, const Box& hit) { return wall.Meets(hit); });
            }
        const float margin = harm.Margin;
        const float angle = boss.BeamAngle;
        harm.Chasers.push_back([&](const Path& path) { return BeamMeets(ahead, angle, path, margin); });
        careful::Ground ground{&grid, {}, {}};
        const careful::Body now = careful::BodyOf(p, pilot_.JumpHeld());
        const careful::Choice choice = chooser_.Next(
            now, ground, harm,
            [&](const Path& path, const careful::Keys& keys) { return Placing(path, keys, ahead, boss, grid); },
            Horizon);
        const int facing = pilot_.Drive(p, choice, boss.Position.X, PlacedFrames);
        gunner_.Fire(p, facing, Box::Around(boss.Position, half.X, half.Y));
    }

private:
    static double Placing(const Path& path, const careful::Keys& keys, const GateBoss::Outlook& ahead,
                          const GateBoss& boss, const CollisionGrid& grid) {
        double score = 0.0;
        const int n = std::min<int>(PlacedFrames, static_cast<int>(path.size()) - 1);
        const float left = static_cast<float>(ArenaLeftColumn * tune::CellSize);
        const float right = static_cast<float>(ArenaRightColumn * tune::CellSize);
        for (int i = 1; i <= n; ++i) {
            const careful::Body& b = path[static_cast<size_t>(i)];
            const fw::Vector2 c = ahead.Frames[static_cast<size_t>(i)].Centre;
            const float dx = c.X - b.Centre().X;
            const Box target = Box::Around(c, boss.Size.X / 2.0f, boss.Size.Y / 2.0f);
            const float gunY = b.At.Y + careful::Gunner::MuzzleY;
            const bool inLine =
                gunY > target.T - InLineSlack && gunY < target.B + InLineSlack && (dx > 0.0f) == (b.Facing > 0);
            score += inLine ? 1.0 : 0.0;
            score -= std::abs(std::abs(dx) - BestDistance) / 400.0;
            const float room = std::min(b.At.X - left, right - (b.At.X + tune::BodySizeF));
            if (room < WallRoom) score -= (WallRoom - room) / WallRoom;
        }
        (void)grid;
        if (keys.JumpAt >= 0) score -= JumpCost;
        return score;
    }

    careful::Gunner gunner_;
    careful::Pilot pilot_;
    careful::Chooser chooser_;
};

}  // namespace gateboss

// The gate's own boss kind; the other kind with the gate boss's look (which walks off and is not
// fought) gets the plain fight.
template <class Run>
BossFightPlan<Run> GateBossFight() {
    auto plan = std::make_shared<gateboss::Plan>();
    auto jumpFrames = std::make_shared<int>(0);
    BossFightPlan<Run> fight;
    fight.Frame = [plan, jumpFrames](Run& run, const Enemy& boss, int n) {
        if (const auto* gate = dynamic_cast<const GateBoss*>(&boss))
            plan->Frame(*gate);
        else
            run.FightFrame(boss, n, *jumpFrames);
    };
    return fight;
}

}  // namespace game::test
