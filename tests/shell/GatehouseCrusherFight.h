// The playthrough's plan against the gatehouse crusher (chosen for its kind by BossFightPlans.h).
//
// Its armour turns every shot but while it lies stunned, after its second leap or after it has rammed
// a wall; so he keeps his distance on his own side of it and fires at it whenever it is down, with the
// scatter gun's blast while his energy lasts. How it moves is read on as a player reads it, frame by
// frame over the next second (its body's track: a leap's flight to its landing, a charge along the
// floor; its bolts in flight; the crates a stun drops, sliding out and falling), and the shared
// foresight (CarefulFight.h) picks the keys that meet none of it: a jump over a charge or a bolt, a
// run out from under a leap or a crate.
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

#include "BossFightPlan.h"
#include "CarefulFight.h"
#include "CarefulShots.h"
#include "enemies/bosses/GatehouseCrusher.h"
#include "enemies/contact/FallingCrate.h"
#include "level/Level.h"
#include "shared/GameState.h"

namespace game::test {

namespace crusherfight {

namespace tune = playertuning;
using careful::Box;
using careful::Path;

inline constexpr int Horizon = 60;          // frames foreseen: a leap's flight and its landing
inline constexpr int PlacedFrames = 30;     // frames of the path that count for his placing
inline constexpr float ArenaLeft = 356.0f;  // his centre between the gatehouse's shut gates
inline constexpr float ArenaRight = 1692.0f;
inline constexpr float GateLeft = 436.0f;  // its centre between the gates
inline constexpr float GateRight = 1612.0f;
inline constexpr float HisHitHalf = static_cast<float>(tune::HitWidth) / 2.0f;
inline constexpr float FloorY = 524.0f;           // its centre standing on the arena's floor
inline constexpr float Standoff = 300.0f;         // where his centre stands from its centre
inline constexpr float StunnedStandoff = 200.0f;  // nearer while it lies stunned, for the blast
// While it shoots, further off: he jumps its bolts running away from it, which spaces them out in his
// time, so that he is down again before the next.
inline constexpr float ShootingStandoff = 700.0f;
inline constexpr float LeastStandoff = 220.0f;  // nearer than this as it winds up or charges, he backs off
inline constexpr float TouchMargin = 2.0f;
inline constexpr float CrateHalf = 24.0f;
inline constexpr double JumpCost = 1.0;
// Each frame in the air costs him too: its bolts come in streams, and in the air he cannot dodge the
// next one.
inline constexpr double AirborneCost = 0.05;

// Its centre over the frames ahead (index 0: now), read from how it moves now, as a player watching it
// reads it: standing; in a leap's flight falling to the floor by the common pull and the leap's own
// (stronger low on health), with its drift across renewed every frame less the friction; charging
// along the floor at its charge's speed on to the gate (it keeps its speed while he is ahead of it,
// and he may be); any other move slowed by the friction. It stops at the gates.
inline std::vector<fw::Vector2> Track(const GatehouseCrusher& c, int horizon) {
    std::vector<fw::Vector2> track{c.Position};
    fw::Vector2 at = c.Position;
    fw::Vector2 v = c.Velocity;
    const bool low = static_cast<float>(c.Health) < GatehouseCrusher::LowHealth * static_cast<float>(c.MaxHealth);
    const float leapPull = low ? GatehouseCrusher::LeapGravityLow : GatehouseCrusher::LeapGravity;
    bool flying = c.CurrentAction == GatehouseCrusher::Leap && !c.OnGround;
    const bool charging = c.CurrentAction == GatehouseCrusher::Charge;
    const float friction = GatehouseCrusher::Friction;
    for (int t = 1; t <= horizon; ++t) {
        if (flying && v.X != 0.0f) v.X = v.X > 0.0f ? GatehouseCrusher::LeapDrift : -GatehouseCrusher::LeapDrift;
        if (charging && v.X != 0.0f) v.X = static_cast<float>(v.X > 0.0f ? c.ChargeSpeed : -c.ChargeSpeed);
        v.X = std::abs(v.X) < friction ? 0.0f : v.X - (v.X > 0.0f ? friction : -friction);
        if (flying) {
            if (v.Y < GatehouseCrusher::FallCap) v.Y += GatehouseCrusher::Gravity;
            if (v.Y < GatehouseCrusher::LeapFallCap) v.Y += leapPull;
            at.Y += GatehouseCrusher::Sink + v.Y;
            if (v.Y > 0.0f && at.Y >= FloorY) {
                at.Y = FloorY;
                v = {0.0f, 0.0f};
                flying = false;
            }
        }
        at.X = std::clamp(at.X + v.X, GateLeft, GateRight);
        track.push_back(at);
    }
    return track;
}

// A crate sliding out of the scenery (at any speed its random steps may take) and then falling: its
// box over the frames ahead spans the slowest and the fastest slide.
inline void AddCrate(careful::Harm& harm, const FallingCrate& crate, int horizon) {
    std::vector<Box> boxes;
    float slow = crate.Position.Y, fast = crate.Position.Y, v = crate.Velocity.Y;
    float slidSlow = crate.SlideDistance, slidFast = crate.SlideDistance;
    float vSlow = v;
    const auto fall = [](float& y, float& speed) {
        if (speed < FallingCrate::MaxFall) speed += FallingCrate::Gravity;
        y += speed;
    };
    for (int t = 1; t <= horizon; ++t) {
        if (slidFast < FallingCrate::EmergeDistance) {
            const float step = static_cast<float>(FallingCrate::EmergeStepMax - 1);
            fast += step;
            slidFast += step;
        } else {
            fall(fast, v);
        }
        if (slidSlow < FallingCrate::EmergeDistance) {
            const float step = static_cast<float>(FallingCrate::EmergeStepMin);
            slow += step;
            slidSlow += step;
        } else {
            fall(slow, vSlow);
        }
        boxes.push_back(
            {crate.Position.X - CrateHalf, slow - CrateHalf, crate.Position.X + CrateHalf, fast + CrateHalf});
    }
    harm.Body([boxes = std::move(boxes)](int t, const Box& hit) {
        return t >= 1 && t <= static_cast<int>(boxes.size()) && boxes[static_cast<size_t>(t - 1)].Meets(hit);
    });
}

inline void AddHarm(careful::Harm& harm, const GatehouseCrusher& c, const CollisionGrid& grid) {
    careful::AddShotsInFlight(harm, grid);
    for (const auto& foe : GameState::CurrentLevel->Foes)
        if (const auto* crate = dynamic_cast<const FallingCrate*>(foe.get()); crate && crate->Alive)
            AddCrate(harm, *crate, Horizon);
    const std::vector<fw::Vector2> track = Track(c, Horizon);
    const fw::Vector2 half(c.Size.X / 2.0f + TouchMargin, c.Size.Y / 2.0f + TouchMargin);
    harm.Body([track, half](int t, const Box& hit) {
        const fw::Vector2 at = track[static_cast<size_t>(std::clamp(t, 0, static_cast<int>(track.size()) - 1))];
        return Box::Around(at, half.X, half.Y).Meets(hit);
    });
}

class Plan {
public:
    void Frame(const GatehouseCrusher& c) {
        const Player& p = *GameState::PlayerInstance;
        const CollisionGrid& grid = GameState::CurrentLevel->Collision;
        const float cx = p.Position.X + tune::BodyHalf;
        careful::Harm harm;
        AddHarm(harm, c, grid);
        const careful::Ground ground{&grid, {}, {}};
        const careful::Body now = careful::BodyOf(p, pilot_.JumpHeld());
        const bool stunned = c.CurrentAction == GatehouseCrusher::Stunned;
        const float wanted = Wanted(c, cx, stunned);
        const careful::Placing placing = [&](const Path& path, const careful::Keys& keys) {
            return Placing(path, keys, wanted);
        };
        const careful::Choice choice = chooser_.Next(now, ground, harm, placing, Horizon);
        const int facing = pilot_.Drive(p, choice, c.Position.X, PlacedFrames);
        // Its armour is down only while it lies stunned: the blast then, while his energy lasts.
        gunner_.Fire(p, facing, Box::Around(c.Position, c.Size.X / 2.0f, c.Size.Y / 2.0f), stunned);
    }

private:
    // On his own side of it, a standoff out (nearer while it lies stunned, further while it shoots), as far
    // as the gates let him;
    // while it flies in a leap, on the roomier side, run to under it. (Standing, it is not run through,
    // and a wall at his back lets its charge pin him: he crosses while it is in the air.) As it winds up
    // and charges at him he holds his ground to jump it, backing off only to have the room.
    static float Wanted(const GatehouseCrusher& c, float cx, bool stunned) {
        const bool shooting = c.CurrentAction == GatehouseCrusher::Shoot;
        const float off = stunned ? StunnedStandoff : shooting ? ShootingStandoff : Standoff;
        float side = cx >= c.Position.X ? 1.0f : -1.0f;
        if (c.CurrentAction == GatehouseCrusher::Leap && !c.OnGround)
            side = ArenaRight - c.Position.X > c.Position.X - ArenaLeft ? 1.0f : -1.0f;
        // Against a gate its body reaches him wherever he stands: he keeps clear of where it stops there.
        const float wallRoom = GateLeft + c.Size.X / 2.0f + HisHitHalf - ArenaLeft;
        const float station = std::clamp(c.Position.X + side * off, ArenaLeft + wallRoom, ArenaRight - wallRoom);
        const bool comes = c.CurrentAction == GatehouseCrusher::WindUp ||
                           (c.CurrentAction == GatehouseCrusher::Charge && c.Velocity.X * (cx - c.Position.X) > 0.0f);
        if (comes && std::abs(cx - c.Position.X) >= LeastStandoff) return cx;
        return station;
    }
    static double Placing(const Path& path, const careful::Keys& keys, float wanted) {
        double score = 0.0;
        const int n = std::min<int>(PlacedFrames, static_cast<int>(path.size()) - 1);
        for (int i = 1; i <= n; ++i) {
            const careful::Body& b = path[static_cast<size_t>(i)];
            score -= std::abs(b.Centre().X - wanted) / 200.0f;
            if (!b.OnGround) score -= AirborneCost;
        }
        if (keys.JumpAt >= 0) score -= JumpCost;
        return score;
    }

    careful::Chooser chooser_;
    careful::Gunner gunner_;
    careful::Pilot pilot_;
};

}  // namespace crusherfight

template <class Run>
BossFightPlan<Run> GatehouseCrusherFight() {
    auto plan = std::make_shared<crusherfight::Plan>();
    BossFightPlan<Run> fight;
    fight.Frame = [plan](Run&, const Enemy& boss, int) { plan->Frame(static_cast<const GatehouseCrusher&>(boss)); };
    return fight;
}

}  // namespace game::test
