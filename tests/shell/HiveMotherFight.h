// The playthrough's plan against the hive mother (chosen for its kind by BossFightPlans.h).
//
// She fights on the floor of the shaft's arena: he keeps his distance on his own side of her and fires
// at her whenever she stands low enough for his shots (the scatter gun's blast while his energy
// lasts). He jumps her charge towards her, over her back; stays clear of where a leap or the end of a
// bomb run brings her down (the landing's shock reaches well beyond her feet) and of the bombs she
// drops; and hops the weaving shots of her volleys where they would meet him, read along their wave.
// Her last blows wait for a place her dying body cannot reach him from (HerFallReaches).
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "BossFightPlan.h"
#include "CarefulFight.h"
#include "FightMoves.h"
#include "PlanFrame.h"
#include "combat/MirroredWaveShot.h"
#include "combat/WaveShot.h"
#include "enemies/bosses/HiveMother.h"
#include "level/Level.h"
#include "player/HiveMotherBomb.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "player/Weapon.h"
#include "shell/MainGame.h"

namespace game::test {

namespace hivefight {
inline constexpr float ArenaLeft = 164.0f;  // his centre between the arena's walls
inline constexpr float ArenaRight = 1116.0f;
inline constexpr float Standoff = 320.0f;
inline constexpr float LeastStandoff = 220.0f;  // nearer than this as she winds up, he backs off
inline constexpr float FloorY = 448.0f;         // her centre standing on the floor
inline constexpr float HisHitHalf = static_cast<float>(playertuning::HitWidth) / 2.0f;
inline constexpr float TouchReach = HiveMother::HalfWidth + HisHitHalf;  // her body touches a centre nearer
inline constexpr float BodyKeepOff = TouchReach + 26.0f;
inline constexpr float ShockReach = static_cast<float>(HiveMother::ShockHalfWidth) + HisHitHalf;
inline constexpr float ShockKeepOff = ShockReach + 20.0f;  // a landing's shock reaches a centre nearer than that
inline constexpr float BombKeepOff = 96.0f;
inline constexpr float FoeKeepOff = 24.0f;     // kept from a minion's body, beyond its side and his
inline constexpr float FoeHighAbove = 260.0f;  // a minion higher than this above the floor is out of his jumps
inline constexpr float WaveStep = 4.0f;        // the floor read in steps this long for the waves' low stretches
inline constexpr float WaveReach = 32.0f;      // a low stretch meets a centre this far beyond it
inline constexpr float HighAbove = 120.0f;     // her feet this far above his head pass over him
inline constexpr float OtherSide = 1e5f;
inline constexpr float StationSlack = 6.0f;
inline constexpr int JumpHoldFrames = 30;
inline constexpr int OverHerBody = 15;    // frames his jump takes to lift him over her
inline constexpr int ShotLookAhead = 40;  // frames of her shots' flight he reads ahead
inline constexpr float GunHeight = 36.0f;
inline constexpr float InLine = 80.0f;  // her centre this near his gun's height takes his shots
inline constexpr int TurnEvery = 6;
// Her fall: the common pull, the leap's, the landing's double fall.
inline constexpr float Gravity = HiveMother::Gravity;
inline constexpr float LeapGravity = HiveMother::LeapGravity;
inline constexpr float FallLimit = HiveMother::MaxFall;
inline constexpr float LeapSteer = 1.0f / HiveMother::LeapSteerDivisor;
inline constexpr float LeapTopSpeed = HiveMother::LeapSteerTop;
inline constexpr float LandFall = 2.0f;  // landing, she falls at this many times her speed
inline constexpr int LongestFlight = 200;
// The most one volley of his takes from her (a charge shot with the bosses' extra damage, or the
// scatter gun's pellets): with no more health left than that once his shots in the air have met her,
// the next may fell her, and it waits for a place her fall cannot reach him from.
inline constexpr int VolleyMost = 32;
inline constexpr float DyingShake = 4.0f;     // world units her body shakes about where she fell
inline constexpr float FallMargin = 8.0f;     // kept from her shaking body
inline constexpr float HisShotSpeed = 20.0f;  // world units a frame: how long she may come on before they meet
inline constexpr int LockedFrames = 90;       // frames of his unsteered way read ahead (he stands by then)
// The hardest knock-back her minions' touch, a shot or a blast gives him: (10, -12), scaled as he takes
// it. Her own touch and shock throw harder, but only where she reaches him already.
inline constexpr fw::Vector2 KnockTowardHer{10.0f * playertuning::KnockScale, -12.0f * playertuning::KnockScale};
}  // namespace hivefight

// What his shots in the air take from her if they all meet her.
inline int DamageInFlight() {
    int damage = 0;
    for (const auto& shot : MainGame::Projectiles)
        if (shot && shot->Alive && !fightmoves::Hostile(*shot))
            damage += shot->Damage + (shot->BossesStopItForBonus() ? BossFrame::HeavyShotBonus : 0);
    return damage;
}

// Her fall: from the frame the last blow fells her his controls are held until her defeat, while her
// body shakes where it fell and hurts on touch, his keys no help: a life lost then, after the win,
// sends him to the shaft's foot without her reward. What carries him meanwhile must not bring him
// into her: his own way as it goes, or a knock-back towards her taken just before (from a foe or shot
// behind him). Her body is read where she will be when his shots meet her.
inline bool HerFallReaches(const HiveMother& h, const Player& p) {
    using namespace hivefight;
    const float cx = p.Position.X + fightmoves::BodyHalf;
    const float toward = h.Position.X > cx ? 1.0f : -1.0f;
    const float comesOn = h.Velocity.X * std::abs(h.Position.X - cx) / HisShotSpeed;
    careful::Box body = careful::Box::Around(h.Position, HiveMother::HalfWidth, HiveMother::HalfHeight);
    body.L += std::min(0.0f, comesOn);
    body.R += std::max(0.0f, comesOn);
    body = body.Grown(DyingShake + FallMargin);
    const careful::Ground ground{&MainGame::CurrentLevel->Collision, {}, {}};
    for (const bool knocked : {false, true}) {
        careful::Body him = careful::BodyOf(p, false);
        if (knocked) {
            him.V = {toward * KnockTowardHer.X, KnockTowardHer.Y};
            him.FallTerm = playertuning::HurtFallTerm;
            him.OnGround = false;
        }
        std::vector<careful::Ledge> ledges;
        for (int t = 1; t <= LockedFrames; ++t) {
            careful::Step(him, careful::Press{}, ground, t, ledges);
            if (body.Meets(him.Hit())) return true;
        }
    }
    return false;
}

// Where her leap or fall comes down: her flight read on to the floor.
inline float HiveLandingX(const HiveMother& h) {
    using namespace hivefight;
    float x = h.Position.X;
    float y = h.Position.Y;
    float vx = h.Velocity.X;
    float vy = h.Velocity.Y;
    const bool leap = h.CurrentAction == HiveMother::Leap;
    const bool land = h.CurrentAction == HiveMother::Land;
    for (int t = 0; t < LongestFlight && y < FloorY; ++t) {
        if (leap && vx * static_cast<float>(h.Facing) < LeapTopSpeed) vx += static_cast<float>(h.Facing) * LeapSteer;
        if (vy < FallLimit) vy += Gravity;
        if (leap && vy < FallLimit) vy += LeapGravity;
        y += land ? LandFall * vy : vy;
        x = std::clamp(x + vx, HiveMother::LeftBound, HiveMother::RightBound);
    }
    return x;
}

// The stretches of floor her weaving shots will pass low over, where they would meet him standing:
// every shot of a volley shares its wave (fired from the one muzzle), so each stretch stays low for
// the whole volley. A stretch ahead of a shot comes down when the shot gets there.
inline void WaveHarm(const Player& p, std::vector<fightmoves::HarmSpan>& harm) {
    using namespace hivefight;
    for (const auto& shot : MainGame::Projectiles) {
        const auto* wave = dynamic_cast<const WaveShot*>(shot.get());
        if (!wave || !wave->Alive) continue;
        const float way = wave->Direction == WaveShot::DirectionRight ? 1.0f : -1.0f;
        const float turned = dynamic_cast<const MirroredWaveShot*>(wave) ? 1.0f : -1.0f;
        float start = 0.0f;
        bool low = false;
        for (float x = ArenaLeft - fightmoves::BodyHalf; x <= ArenaRight + fightmoves::BodyHalf + WaveStep;
             x += WaveStep) {
            const float y =
                wave->Centre.Y +
                turned * WaveShot::Amplitude *
                    static_cast<float>(std::cos(static_cast<double>(x - wave->Centre.X) / WaveShot::Amplitude));
            const bool ahead = (x - wave->Position.X) * way > -WaveStep;
            const bool lowHere = ahead && y + fightmoves::StockShotHalf > p.Position.Y;
            if (lowHere && !low) start = x;
            if (!lowHere && low) {
                const float nearEdge = way > 0.0f ? start : x;
                const int until =
                    static_cast<int>(std::max(0.0f, (nearEdge - wave->Position.X) * way) / WaveShot::Step);
                harm.push_back({start - WaveReach, x + WaveReach, false, until});
            }
            low = lowHere;
        }
    }
}

inline float HiveStation(const HiveMother& h, const Player& p) {
    using namespace hivefight;
    const float cx = p.Position.X + fightmoves::BodyHalf;
    const bool airborne = !h.OnGround;
    const bool high = airborne && h.Position.Y + HiveMother::HalfHeight < p.Position.Y - HighAbove;
    std::vector<fightmoves::HarmSpan> harm;
    if (!airborne) harm.push_back({h.Position.X - BodyKeepOff, h.Position.X + BodyKeepOff});
    if (airborne && (h.CurrentAction == HiveMother::Leap || h.CurrentAction == HiveMother::Land)) {
        const float down = HiveLandingX(h);
        harm.push_back({down - ShockKeepOff, down + ShockKeepOff, high && h.Velocity.Y < 0.0f});
    }
    if (h.CurrentAction == HiveMother::BombRun) {
        // The run ends at the bound she flies to, and she comes down there.
        const float bound = h.Facing > 0 ? HiveMother::RightBound : HiveMother::LeftBound;
        harm.push_back({bound - ShockKeepOff, bound + ShockKeepOff, true});
    }
    for (const auto& thrown : MainGame::ThrownObjects) {
        const auto* bomb = dynamic_cast<const HiveMotherBomb*>(thrown.get());
        if (bomb && bomb->Alive) harm.push_back({bomb->Position.X - BombKeepOff, bomb->Position.X + BombKeepOff});
    }
    // Her minions (the pods that drop in, the gunners they open into, the hoppers they let out) hurt
    // on touch: the floor under one near it is kept clear.
    for (const auto& foe : MainGame::CurrentLevel->Foes)
        if (foe && foe->Alive && foe.get() != &h && foe->Position.Y > FloorY - FoeHighAbove) {
            const float reach = foe->Size.X / 2.0f + HisHitHalf + FoeKeepOff;
            harm.push_back({foe->Position.X - reach, foe->Position.X + reach});
        }
    WaveHarm(p, harm);
    const float own = cx > h.Position.X ? 1.0f : -1.0f;
    const float roomRight = ArenaRight - h.Position.X;
    const float roomLeft = h.Position.X - ArenaLeft;
    const float side = high ? (roomRight > roomLeft ? 1.0f : -1.0f) : own;
    const float wanted = std::clamp(h.Position.X + side * Standoff, ArenaLeft, ArenaRight);
    const auto ownSide = [&](float x) { return !high && (x - h.Position.X) * own < 0.0f ? OtherSide : 0.0f; };
    return fightmoves::ClearStation(p, wanted, harm, ArenaLeft, ArenaRight, ownSide);
}

// The ways through her shots he weighs, his own key first.
inline std::vector<fightmoves::MovePlan> HiveDodges(int key) {
    using fightmoves::MovePlan;
    const auto hold = [](int k) { return [k](int) { return k; }; };
    std::vector<MovePlan> plans{{hold(key)}};
    for (const int at : {1, 4, 8, 12})
        for (const bool hop : {true, false}) plans.push_back({hold(key), at, hop});
    for (const int way : {1, -1}) {
        plans.push_back({hold(way)});
        plans.push_back({hold(way), 1, true});
        plans.push_back({hold(way), 1, false});
    }
    plans.push_back({hold(0)});
    return plans;
}

template <class Run>
BossFightPlan<Run> HiveMotherFight() {
    struct State {
        int JumpFrames = 0;  // frames the jump key is still held
        int JumpKey = 0;
        int PressedAt = -1;  // the frame his jump was pressed at (-1: none under way)
        bool Hop = false;
    };
    const auto frame = [](const HiveMother& h, const Player& p, const float cx, State* state, int n) {
        using namespace hivefight;
        const float dx = h.Position.X - cx;
        const int toward = dx > 0.0f ? 1 : -1;
        const float dist = std::abs(dx);
        const bool charging = (h.CurrentAction == HiveMother::Charge || h.CurrentAction == HiveMother::WindUp) &&
                              h.Velocity.X * dx < 0.0f;
        float station = HiveStation(h, p);
        if (h.CurrentAction == HiveMother::WindUp || charging) station = dist < LeastStandoff ? station : cx;
        int key = fightmoves::KeyToward(cx, p.Velocity.X, station, StationSlack);
        if (key == 0 && p.Facing != toward && n % TurnEvery == 0) key = toward;
        if (!p.OnGround && state->PressedAt >= 0) {
            // In the air he steers his jump clear of her shots.
            const int since = n - state->PressedAt;
            std::vector<fightmoves::MovePlan> steer;
            for (const int k : {state->JumpKey, 0, 1, -1})
                steer.push_back({[k](int) { return k; }, 1 - since, state->Hop});
            key = fightmoves::SafestPlan(p, steer, ShotLookAhead, ArenaLeft, ArenaRight).Keys(1);
            if (state->JumpFrames > 0) --state->JumpFrames;
        } else if (state->JumpFrames > 0) {
            --state->JumpFrames;
            key = state->JumpKey;
        } else if (p.OnGround) {
            state->PressedAt = -1;
            // How fast the gap closes while his jump rises: her speed, and his run towards her.
            const float closing = std::abs(h.Velocity.X) + fightmoves::RunStep * OverHerBody;
            if (charging && h.OnGround && dist - TouchReach <= closing * OverHerBody) {
                state->JumpFrames = JumpHoldFrames;
                state->JumpKey = toward;
                state->PressedAt = n;
                state->Hop = false;
            } else {
                // Her shots weave: of the ways through them (his own way first, then hops and jumps
                // now or a little later, then runs), the first that none meets.
                const fightmoves::MovePlan plan =
                    fightmoves::SafestPlan(p, HiveDodges(key), ShotLookAhead, ArenaLeft, ArenaRight);
                key = plan.Keys(1);
                if (plan.JumpAt == 1) {
                    state->JumpFrames = plan.Hop ? fightmoves::HopKeyFrames : JumpHoldFrames;
                    state->JumpKey = key;
                    state->PressedAt = n;
                    state->Hop = plan.Hop;
                }
            }
        }
        Run::Hold(fw::Keys::Right, key > 0);
        Run::Hold(fw::Keys::Left, key < 0);
        Run::Hold(fw::Keys::Z, state->JumpFrames > 0);
        const bool inLine = std::abs(h.Position.Y - (p.Position.Y + GunHeight)) < InLine && p.Facing == toward;
        const bool blast = inLine && p.CurrentWeapon && p.Energy >= p.CurrentWeapon->EnergyCost;
        const bool fire = h.Health - DamageInFlight() > VolleyMost || !HerFallReaches(h, p);
        Run::Hold(fw::Keys::C, fire && blast && n % 2 == 0);
        Run::Hold(fw::Keys::X, fire && !blast && n % 2 == 0);
    };
    return PlanAgainst<Run, HiveMother, State>(frame);
}

}  // namespace game::test
