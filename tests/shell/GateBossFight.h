// The playthrough's plan against the gate boss (chosen for its kind by BossFightPlans.h).
//
// The boss walks from wall to wall, lobs bombs that burst into rings, fires volleys of chasing
// missiles, rides a gate up and back down at a wall, and aims a beam three or four times an attack:
// each aim is taken at his centre, and the beam burns that line for the second half of its cycle. The
// plan foresees all of it (CarefulFight.h) and keeps out of it: he stands on the floor at a shooting
// distance, faces the boss and fires, jumps over it when it walks at him, and is in the air, high,
// when an aim is taken, so that the beam's line passes over him once he has landed.
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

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

inline constexpr int Horizon = 80;  // frames foreseen: an aim, and the whole beam it fires
inline constexpr float StepMs = careful::FrameMs;
inline constexpr float BodyTouchMargin = 6.0f;  // world units his path keeps clear of its sides

// Where the boss's body goes in the frames ahead, as its action table moves it: the walk to the
// wall, the rise and the descent; the idle and taunt loops end on time and hand over to the next
// entry; whatever else runs holds it where it is.
struct Foreseen {
    std::vector<fw::Vector2> Centre;  // index t: t frames ahead (0: now)
    std::vector<int> Action;
    std::vector<int> Facing;
    // The bombs it throws ahead: the frame, where from and how fast.
    struct Throw {
        int Frame;
        fw::Vector2 At, V;
    };
    std::vector<Throw> Throws;
};

struct BossState {
    int Action, Frame, Repeat, Index, Facing;
    float Timer;
    bool Done;
    fw::Vector2 At;
    float VX;
    bool SecondPass;
    bool Thrown = false;  // this frame's step throws a bomb
    fw::Vector2 ThrowV;
};

// One step of a throw pass: its bomb leaves on the pass's frame, and past its last frame the pass
// hands over.
inline void ThrowStep(BossState& s, const GateBoss::ThrowPass& pass) {
    if (s.Timer <= GateBoss::ThrowStepMs) return;
    s.Timer = 0.0f;
    ++s.Frame;
    if (s.Frame == pass.BombFrame) {
        s.Thrown = true;
        const fw::Vector2 v = s.SecondPass ? pass.Second : pass.First;
        s.ThrowV = fw::Vector2(v.X * static_cast<float>(s.Facing), v.Y);
    }
    if (s.Frame <= GateBoss::ThrowLastFrame) return;
    s.Frame = 0;
    if (!pass.LastOfPair) {
        s.Action = GateBoss::SecondThrow;
    } else if (s.SecondPass) {
        s.SecondPass = false;
        s.Done = true;
    } else {
        s.SecondPass = true;
        s.Action = GateBoss::FirstThrow;
    }
}

inline bool WallAt(const CollisionGrid& grid, float x) {
    const int column = static_cast<int>(x) / tune::CellSize;
    return column < 0 || column >= grid.Columns() || grid(GateBoss::WallRow, column) == collision::Solid;
}

inline bool LoopStep(BossState& s) {
    if (s.Timer <= GateBoss::LoopStepMs) return false;
    s.Timer = 0.0f;
    ++s.Frame;
    return true;
}

inline void ActOnce(BossState& s, const GateBoss& boss, const CollisionGrid& grid) {
    const bool low = static_cast<float>(boss.Health) < GateBoss::WalkLowHealth * static_cast<float>(boss.MaxHealth);
    switch (s.Action) {
        case GateBoss::Idle:
            if (LoopStep(s) && s.Frame > GateBoss::IdleLastFrame) {
                s.Frame = 0;
                if (++s.Repeat >= GateBoss::IdleLoops) s.Done = true;
            }
            break;
        case GateBoss::Taunt:
            if (LoopStep(s) && s.Frame > GateBoss::TauntLastFrame) {
                s.Frame = 0;
                s.Action = GateBoss::Idle;
            }
            break;
        case GateBoss::Walk:
            s.VX = (low ? GateBoss::WalkSpeedLow : GateBoss::WalkSpeed) * static_cast<float>(s.Facing);
            if (s.Timer > GateBoss::WalkStepMs) {
                s.Timer = 0.0f;
                if (WallAt(grid, s.At.X + GateBoss::WallLookAhead * static_cast<float>(s.Facing))) {
                    s.Facing = -s.Facing;
                    s.VX = 0.0f;
                    s.Done = true;
                }
            }
            break;
        case GateBoss::FirstThrow:
            ThrowStep(s, GateBoss::FirstThrowPass);
            break;
        case GateBoss::SecondThrow:
            ThrowStep(s, GateBoss::SecondThrowPass);
            break;
        case GateBoss::Rise:
            if (s.At.Y > GateBoss::RiseTopY)
                s.At.Y -= GateBoss::GateStep;
            else
                s.Done = true;
            break;
        case GateBoss::Descend:
            s.At.Y += GateBoss::GateStep;
            if (s.At.Y + boss.Size.Y / 2.0f >= static_cast<float>((GateBoss::WallRow + 1) * tune::CellSize)) {
                s.At.Y = static_cast<float>((GateBoss::WallRow + 1) * tune::CellSize) - boss.Size.Y / 2.0f;
                s.Done = true;
            }
            break;
        default:
            break;
    }
    s.At.X += s.VX;
}

inline Foreseen Foresee(const GateBoss& boss, const CollisionGrid& grid, int horizon) {
    BossState s{boss.CurrentAction, boss.Frame,    boss.RepeatCount, boss.ActionIndex, boss.Facing, boss.FrameTimer,
                boss.ActionDone,    boss.Position, boss.Velocity.X,  boss.SecondPass,  false,       {}};
    Foreseen f;
    f.Centre.push_back(s.At);
    f.Action.push_back(s.Action);
    f.Facing.push_back(s.Facing);
    for (int t = 1; t <= horizon; ++t) {
        if (s.Done && !boss.Actions.empty()) {
            s.Done = false;
            s.Index = (s.Index + 1) % static_cast<int>(boss.Actions.size());
            s.Action = boss.Actions[static_cast<size_t>(s.Index)];
            s.Repeat = 0;
            s.Frame = 0;
        }
        s.Timer += StepMs;
        s.Thrown = false;
        ActOnce(s, boss, grid);
        if (s.Thrown) {
            fw::Vector2 v = s.ThrowV;
            const fw::Vector2 at(s.At.X + GateBoss::BombAhead * static_cast<float>(s.Facing), s.At.Y);
            if (at.Y > GateBoss::BombLowY) v.Y -= GateBoss::BombLowLift;
            f.Throws.push_back({t, at, v});
        }
        f.Centre.push_back(s.At);
        f.Action.push_back(s.Action);
        f.Facing.push_back(s.Facing);
    }
    return f;
}

// ---- The beam ----------------------------------------------------------------------------------
// The frames ahead at which an aim is taken, and the beam's timer then: the aim of the beam action's
// frame 14, and each new cycle's aim while cycles are left.
struct Beam {
    float Angle = 0.0f;           // the aim of the cycle under way
    std::vector<int> FireFrames;  // frames ahead at which the cycle under way fires
    std::vector<int> AimFrames;   // frames ahead at which a new aim is taken
};

inline void AddCycles(Beam& beam, int from, int cycles, int horizon, bool firstIsAim) {
    const int cycleFrames = static_cast<int>(static_cast<float>(GateBoss::BeamCycleMs) / StepMs);
    for (int k = 0; k < cycles; ++k) {
        const int aim = from + k * cycleFrames;
        if (aim > horizon) break;
        if (k > 0 || firstIsAim) beam.AimFrames.push_back(aim);
    }
}

inline Beam BeamOf(const GateBoss& boss, int horizon) {
    Beam beam;
    beam.Angle = boss.BeamAngle;
    if (boss.BeamTimer > 0.0f) {
        float timer = boss.BeamTimer;
        int t = 0;
        for (; t <= horizon && timer > 0.0f; ++t) {
            if (t > 0) timer -= StepMs;
            if (timer > 0.0f && timer < static_cast<float>(GateBoss::BeamFireMs)) beam.FireFrames.push_back(t);
        }
        AddCycles(beam, t, boss.BeamsLeft - 1, horizon, true);
    } else if (boss.CurrentAction == GateBoss::Beam && !boss.Retracting && boss.Frame < GateBoss::BeamAimFrame) {
        // Its frames step once their timer passes the period; the aim frame takes the first aim.
        int first = 1;
        while (boss.FrameTimer + StepMs * static_cast<float>(first) <= GateBoss::BeamStepMs) ++first;
        const int steps = static_cast<int>(std::floor(GateBoss::BeamStepMs / StepMs)) + 1;
        const int aim = first + (GateBoss::BeamAimFrame - boss.Frame - 1) * steps;
        const bool low = static_cast<float>(boss.Health) < GateBoss::BeamLowHealth * static_cast<float>(boss.MaxHealth);
        AddCycles(beam, aim, low ? GateBoss::BeamAimsLow : GateBoss::BeamAims, horizon, true);
    }
    return beam;
}

// The first frame of the path a beam burns him: the cycle under way along its aim, and each aim taken
// ahead at where the path has him then, firing from the foreseen body.
inline int BeamMeets(const Beam& beam, const Foreseen& boss, const Path& path, float margin) {
    const float cycleMs = static_cast<float>(GateBoss::BeamCycleMs);
    const int fireStart = static_cast<int>((cycleMs - static_cast<float>(GateBoss::BeamFireMs)) / StepMs) + 1;
    const int fireEnd = static_cast<int>(cycleMs / StepMs) - 1;
    int first = INT_MAX;
    const auto burns = [&](int t, float angle) {
        if (t < 1 || t >= static_cast<int>(path.size())) return;
        const fw::Vector2 from = boss.Centre[static_cast<size_t>(std::min<int>(t, boss.Centre.size() - 1))];
        if (careful::RayMeets(from, angle, path[static_cast<size_t>(t - 1)].Hit().Grown(margin)))
            first = std::min(first, t);
    };
    for (int t : beam.FireFrames) burns(t, beam.Angle);
    for (int aim : beam.AimFrames) {
        if (aim < 1 || aim >= static_cast<int>(path.size())) continue;
        const fw::Vector2 centre = boss.Centre[static_cast<size_t>(aim)];
        const float facing = static_cast<float>(boss.Facing[static_cast<size_t>(aim)]);
        const fw::Vector2 muzzle(static_cast<float>(fw::Trunc(centre.X)) + GateBoss::MuzzleAhead * facing,
                                 static_cast<float>(fw::Trunc(centre.Y)));
        const float angle = careful::AimFrom(muzzle, path[static_cast<size_t>(aim - 1)].At);
        for (int t = aim + fireStart; t <= aim + fireEnd; ++t) burns(t, angle);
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
        const Foreseen ahead = Foresee(boss, grid, Horizon);
        careful::Harm harm;
        careful::AddShotsInFlight(harm, grid);
        for (const auto& thrown : GameState::ThrownObjects)
            if (const auto* bomb = dynamic_cast<const GateBossBomb*>(thrown.get()); bomb && bomb->Alive)
                AddBomb(harm, bomb->Position, bomb->Velocity, bomb->Resting, 0,
                        GateBossBomb::Fuse + 1 - bomb->FuseTicks, grid, Horizon);
        // Each bomb it is about to throw, from the frame it leaves (its fuse starts then).
        for (const Foreseen::Throw& th : ahead.Throws)
            AddBomb(harm, th.At, th.V, false, th.Frame, th.Frame + GateBossBomb::Fuse + 1, grid, Horizon);
        const fw::Vector2 half = boss.Size / 2.0f;
        harm.Body([&ahead, half](int t, const Box& hit) {
            return Box::Around(ahead.Centre[static_cast<size_t>(t)], half.X + BodyTouchMargin, half.Y).Meets(hit);
        });
        // A raised gate is a wall he keeps out of.
        for (const auto& gate : {boss.LeftGate, boss.RightGate})
            if (gate && gate->Position.Y < ArenaGate::LoweredY) {
                const Box wall{gate->Position.X, gate->Position.Y, gate->Position.X + gate->Size.X, 10000.0f};
                harm.Body([wall](int, const Box& hit) { return wall.Meets(hit); });
            }
        const Beam beam = BeamOf(boss, Horizon);
        const float margin = harm.Margin;
        harm.Chasers.push_back([&](const Path& path) { return BeamMeets(beam, ahead, path, margin); });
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
    static double Placing(const Path& path, const careful::Keys& keys, const Foreseen& ahead, const GateBoss& boss,
                          const CollisionGrid& grid) {
        double score = 0.0;
        const int n = std::min<int>(PlacedFrames, static_cast<int>(path.size()) - 1);
        const float left = static_cast<float>(ArenaLeftColumn * tune::CellSize);
        const float right = static_cast<float>(ArenaRightColumn * tune::CellSize);
        for (int i = 1; i <= n; ++i) {
            const careful::Body& b = path[static_cast<size_t>(i)];
            const fw::Vector2 c = ahead.Centre[static_cast<size_t>(i)];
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

// The fight again after a lost life: he comes back on his checkpoint, and the one by the deep
// guardian's door is a ledge above the floor, where the boss's scene (which starts for a player on the
// floor) does not start: he steps off it first. Then play goes on until the fight stands again.
template <class Run>
::testing::AssertionResult BackIntoTheGateBossFight(Run& run) {
    static constexpr float offTheLedge = 96.0f;  // world units: clear of the checkpoint's ledge
    const Player& p = *GameState::PlayerInstance;
    const CollisionGrid& grid = GameState::CurrentLevel->Collision;
    const int feet = fw::Trunc(p.Position.Y + playertuning::BodySizeF) / playertuning::CellSize;
    const int column = fw::Trunc(p.Position.X + playertuning::BodyHalf) / playertuning::CellSize;
    if (grid(feet, column) != collision::Solid) run.WalkTo(p.Position.X + offTheLedge);
    return run.TheFightComesBack();
}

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
