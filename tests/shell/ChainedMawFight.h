// The playthrough's plan against the chained maw (chosen for its kind by BossFightPlans.h).
//
// The maw hangs at the hall's right and bobs; the belts before it carry him towards it, and a player
// who comes within its reach is slammed. It aims two beams at him (the first burns its line for two
// and a half seconds), fires volleys and aimed shots, lets out flyers that home on him, and butts
// the ceiling so that crates fall where he stands. The maw foresees its body, its beams and the shots
// it is about to fire itself (ChainedMaw::Ahead); the plan (CarefulFight.h) reads that with the harm
// in flight, and keeps him out of its reach and out of that harm; it shoots the flyers, and the maw
// from under its left edge (just short of its reach, where his upward shots meet it however high it
// hangs) or level with it; and it throws a bomb into the maw's mouth, which it swallows for a great
// loss of health, whenever a throw from where he is would meet its mouth.
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "BossFightPlan.h"
#include "CarefulFight.h"
#include "CarefulShots.h"
#include "enemies/bosses/ChainedMaw.h"
#include "enemies/contact/CarrierMinion.h"
#include "enemies/contact/FallingCrate.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/structures/ConveyorBlock.h"
#include "player/PlayerBomb.h"
#include "player/ThrownObject.h"
#include "shared/GameState.h"

namespace game::test {

namespace chainedmaw {

namespace tune = playertuning;
using careful::Box;
using careful::Path;

inline constexpr int Horizon = 80;
inline constexpr float BodyMargin = 8.0f;       // world units his path keeps clear of its body
inline constexpr float MinionDriftMost = 2.0f;  // world units a frame a flyer's drift adds at most
inline constexpr float MinionSpeed = CarrierMinion::MaxSpeed + MinionDriftMost;  // its homing and its drift
inline constexpr float CrateFall = FallingCrate::Gravity;

// The first frame of the path either beam burns him: each aim the maw foresees taken at where the
// path has him then (one taken before now, along its angle), each firing from the foreseen muzzle.
inline int BeamsMeet(const ChainedMaw::Outlook& maw, float angle1, float angle2, const Path& path, float margin) {
    const auto angleOf = [&](int aim, float known) {
        if (aim < 1 || aim >= static_cast<int>(path.size())) return known;
        return careful::AimFrom(ChainedMaw::MuzzleAt(maw.Centres[static_cast<size_t>(aim)]),
                                path[static_cast<size_t>(aim - 1)].At);
    };
    const float a1 = angleOf(maw.FirstAim, angle1);
    const float a2 = angleOf(maw.SecondAim, angle2);
    int first = INT_MAX;
    const auto burns = [&](const std::vector<int>& frames, float angle, int aim) {
        for (int t : frames) {
            if (t >= first || t >= static_cast<int>(path.size())) break;
            if (aim >= static_cast<int>(path.size())) break;  // aimed past the foresight
            const Box hit = path[static_cast<size_t>(t - 1)].Hit().Grown(margin);
            if (careful::RayMeets(ChainedMaw::MuzzleAt(maw.Centres[static_cast<size_t>(t)]), angle, hit)) first = t;
        }
    };
    burns(maw.FirstBeam, a1, maw.FirstAim);
    burns(maw.SecondBeam, a2, maw.SecondAim);
    return first;
}

// ---- Its shots to come ---------------------------------------------------------------------------
// A shot it fires at frame `from` (from `at`, at speed v): a mover from then on, its box grown by half
// a step either way, for the frame of play it may or may not move in as it is made.
inline careful::Mover ShotFrom(int from, fw::Vector2 at, fw::Vector2 v) {
    careful::Mover m;
    m.At = at + v * (0.5f - static_cast<float>(from));
    m.V = v;
    const float box = static_cast<float>(Projectile::ShotBoxHalf);
    m.HalfW = box + std::abs(v.X) / 2.0f;
    m.HalfH = box + std::abs(v.Y) / 2.0f;
    m.From = from;
    return m;
}

// Each volley the maw foresees, on the lines of both its sizes: the berth of the whole fan, not only
// of the two or three shots it will fire, keeps him out of the volleys' spread (the shots' lines alone
// lose lives at other seeds).
inline void AddVolleys(careful::Harm& harm, const std::vector<ChainedMaw::ComingShot>& shots,
                       const std::vector<fw::Vector2>& ahead) {
    int last = -1;
    for (const ChainedMaw::ComingShot& shot : shots) {
        if (shot.Aimed || shot.Frame == last) continue;
        last = shot.Frame;
        const fw::Vector2 at = ahead[static_cast<size_t>(shot.Frame)];
        for (const ChainedMaw::VolleyShot& line : ChainedMaw::ThreeShots)
            harm.Movers.push_back(ShotFrom(shot.Frame, at + line.Offset, line.Velocity));
        for (const ChainedMaw::VolleyShot& line : ChainedMaw::TwoShots)
            harm.Movers.push_back(ShotFrom(shot.Frame, at + line.Offset, line.Velocity));
    }
}

// Each aimed shot to come, aimed where the path has him as it leaves: the first frame it meets him.
inline int AimedShotsMeet(const std::vector<ChainedMaw::ComingShot>& shots, const Path& path, float margin) {
    int first = INT_MAX;
    for (const ChainedMaw::ComingShot& coming : shots) {
        const int from = coming.Frame;
        if (!coming.Aimed) continue;
        if (from >= static_cast<int>(path.size()) || from >= first) break;
        const float angle = careful::AimFrom(coming.AimedFrom, path[static_cast<size_t>(from - 1)].At);
        const careful::Mover shot =
            ShotFrom(from, coming.From, fw::Vector2(std::sin(angle), -std::cos(angle)) * ChainedMaw::AimedShotSpeed);
        for (int t = from; t < static_cast<int>(path.size()) && t < first; ++t)
            if (shot.BoxAt(t).Meets(path[static_cast<size_t>(t - 1)].Hit().Grown(margin))) first = t;
    }
    return first;
}

// ---- The bomb into its mouth -------------------------------------------------------------------
// A bomb thrown now flies on its arc (the throw's spread drawn from the game's ranges); the maw
// swallows it where its box lies wholly in the zone under its mouth while it is in an action that
// takes bombs.
inline bool Swallowed(fw::Vector2 at, fw::Vector2 v, const std::vector<fw::Vector2>& maw, float floorY) {
    for (size_t t = 1; t < maw.size(); ++t) {
        if (v.X > 0.0f) v.X -= ThrownObject::Drag;
        if (v.Y < ThrownObject::FallLimit) v.Y += ThrownObject::Gravity;
        at = at + v;
        if (at.Y > floorY) return false;
        // Its box (the bomb's object square) wholly inside the zone.
        const fw::Rectangle mouth = ChainedMaw::MouthAt(maw[t], false);
        const float half = static_cast<float>(ThrownObject::ObjectHalf);
        const float left = static_cast<float>(mouth.X) + half;
        const float top = static_cast<float>(mouth.Y) + half;
        const float right = static_cast<float>(mouth.Right()) - half;
        const float bottom = static_cast<float>(mouth.Y + mouth.Height) - half;
        if (at.X >= left && at.X <= right && at.Y >= top && at.Y <= bottom) return true;
    }
    return false;
}

// A bomb of his still in the air.
inline bool BombInFlight() {
    for (const auto& thrown : GameState::ThrownObjects)
        if (dynamic_cast<const PlayerBomb*>(thrown.get()) && thrown->Alive && !thrown->Resting) return true;
    return false;
}

inline bool ThrowMeetsTheMouth(const Player& p, const ChainedMaw& maw, const std::vector<fw::Vector2>& ahead) {
    if (!p.HasThrow || p.Throwables < 1 || p.Facing != 1 || !ChainedMaw::TakesBombIn(maw.CurrentAction, false) ||
        BombInFlight())
        return false;
    const float floorY = static_cast<float>(GameState::CurrentLevel->Collision.Rows()) * tune::CellSizeF;
    const fw::Vector2 from = p.Position + fw::Vector2(tune::BodyHalf, tune::BodyHalf);
    const fw::Vector2 inherited(p.Velocity.X / tune::BombInheritX, p.Velocity.Y / tune::BombInheritY);
    int caught = 0, thrown = 0;
    for (int vx = tune::BombThrowSpeedXRight.Low; vx < tune::BombThrowSpeedXRight.High; ++vx)
        for (int vy = tune::BombThrowSpeedY.Low; vy < tune::BombThrowSpeedY.High; ++vy) {
            ++thrown;
            const fw::Vector2 v = fw::Vector2(static_cast<float>(vx), static_cast<float>(vy)) + inherited;
            if (Swallowed(from, v, ahead, floorY)) ++caught;
        }
    return caught * 3 >= thrown * 2;
}

// ---- The plan ----------------------------------------------------------------------------------
inline constexpr float FarthestX =
    800.0f;  // world units: his corner stays right of this, where the view takes in the maw
inline constexpr int PlacedFrames = 40;
inline constexpr float BombRunX = 1150.0f;  // world units: from about here a throw reaches its mouth

class Plan {
public:
    void Frame(const ChainedMaw& maw) {
        const Player& p = *GameState::PlayerInstance;
        const Level& level = *GameState::CurrentLevel;
        const CollisionGrid& grid = level.Collision;
        const ChainedMaw::Outlook outlook = maw.Ahead(Horizon);
        const std::vector<fw::Vector2>& ahead = outlook.Centres;
        careful::Harm harm;
        careful::AddShotsInFlight(harm, grid);
        careful::FoeMotion motion;
        motion.Homes = [](const Enemy& foe) { return dynamic_cast<const CarrierMinion*>(&foe) != nullptr; };
        motion.HomingSpeed = MinionSpeed;
        motion.Gravity = [](const Enemy& foe) { return dynamic_cast<const FallingCrate*>(&foe) ? CrateFall : 0.0f; };
        careful::AddFoes(harm, level.Foes, maw, motion);
        const fw::Vector2 half = maw.Size / 2.0f;
        harm.Body([&ahead, half](int t, const Box& hit) {
            return Box::Around(ahead[static_cast<size_t>(t)], half.X + BodyMargin, half.Y + BodyMargin).Meets(hit);
        });
        // Within its reach at the start of an action, it slams him: his corner is kept a margin short
        // of it (the box the harm is given is his hit box grown by the margin).
        const float slamFrom = maw.SlamLineX();
        const float margin = harm.Margin;
        harm.Body(
            [slamFrom, margin](int, const Box& hit) { return hit.L + margin - tune::HitInset > slamFrom - margin; });
        const float angle1 = maw.BeamAngle1, angle2 = maw.BeamAngle2;
        harm.Chasers.push_back([&](const Path& path) { return BeamsMeet(outlook, angle1, angle2, path, margin); });
        AddVolleys(harm, outlook.Shots, ahead);
        if (!outlook.Shots.empty() && outlook.Shots.front().Aimed)
            harm.Chasers.push_back([&](const Path& path) { return AimedShotsMeet(outlook.Shots, path, margin); });
        careful::Ground ground{&grid, {}, {}};
        Belts(level, ground.Fixed);
        const careful::Body now = careful::BodyOf(p, pilot_.JumpHeld());
        const careful::Choice choice = chooser_.Next(
            now, ground, harm,
            [&](const Path& path, const careful::Keys& keys) { return Placing(path, keys, ahead, maw); }, Horizon);
        const int facing = pilot_.Drive(p, choice, maw.Position.X, PlacedFrames);
        std::vector<Box> targets{Box::Around(maw.Position, half.X, half.Y)};
        for (const auto& foe : level.Foes)
            if (dynamic_cast<const CarrierMinion*>(foe.get()) && foe->Alive && foe->Health > 0)
                targets.push_back(Box::Around(foe->Position, foe->Size.X / 2.0f, foe->Size.Y / 2.0f));
        gunner_.Fire(p, facing, targets, false);
        const bool throwNow = !vDown_ && ThrowMeetsTheMouth(p, maw, ahead);
        careful::Hold(fw::Keys::V, throwNow);
        vDown_ = throwNow;
    }

private:
    // The belts he stands on: ledges flush with the floor that carry him on.
    static void Belts(const Level& level, std::vector<careful::Ledge>& out) {
        levelquery::ForEvery<ConveyorBlock>(level, [&](const ConveyorBlock& belt) {
            out.push_back({belt.Position.X, belt.Position.X + belt.Size.X, belt.Position.Y, belt.Parameter.X});
        });
    }
    static double Placing(const Path& path, const careful::Keys& keys, const std::vector<fw::Vector2>& ahead,
                          const ChainedMaw& maw) {
        const Player& p = *GameState::PlayerInstance;
        const bool bombRun =
            p.HasThrow && p.Throwables > 0 && ChainedMaw::TakesBombIn(maw.CurrentAction, false) && !BombInFlight();
        double score = 0.0;
        const int n = std::min<int>(PlacedFrames, static_cast<int>(path.size()) - 1);
        for (int i = 1; i <= n; ++i) {
            const careful::Body& b = path[static_cast<size_t>(i)];
            const Box target = Box::Around(ahead[static_cast<size_t>(i)], maw.Size.X / 2.0f, maw.Size.Y / 2.0f);
            const float gunY = b.At.Y + careful::Gunner::MuzzleY;
            const bool inLine = gunY > target.T - 16.0f && gunY < target.B + 16.0f && b.Facing > 0;
            // Under its left edge, short of its reach, his upward shots meet it however high it hangs.
            const bool under =
                target.B < b.At.Y && b.At.X + careful::Gunner::UpMuzzleX > target.L - careful::Gunner::ShotReach;
            score += inLine || under ? 1.0 : 0.0;
            if (b.At.X < FarthestX) score -= (FarthestX - b.At.X) / 256.0;
            // With a bomb to throw and the maw taking bombs, near enough for a throw into its mouth.
            if (bombRun && b.At.X < BombRunX) score -= (BombRunX - b.At.X) / 128.0;
        }
        if (keys.JumpAt >= 0) score -= 1.0;
        return score;
    }

    careful::Gunner gunner_;
    careful::Pilot pilot_;
    careful::Chooser chooser_;
    bool vDown_ = false;
};

}  // namespace chainedmaw

template <class Run>
BossFightPlan<Run> ChainedMawFight() {
    auto plan = std::make_shared<chainedmaw::Plan>();
    BossFightPlan<Run> fight;
    fight.Frame = [plan](Run&, const Enemy& boss, int) {
        if (const auto* maw = dynamic_cast<const ChainedMaw*>(&boss)) plan->Frame(*maw);
    };
    return fight;
}

}  // namespace game::test
