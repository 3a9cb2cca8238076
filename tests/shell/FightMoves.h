// What the careful fight plans share: the player's run on the ground as the keys move it (so that he
// stops where he means to), and what the foes' shots in the air will do, read from their positions
// and velocities as a player watching them would.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "CarefulFight.h"
#include "combat/ArcingShot.h"
#include "combat/FoeShotSteps.h"
#include "combat/MirroredWaveShot.h"
#include "combat/MissileShot.h"
#include "combat/PlayerWeaponShot.h"
#include "combat/Projectile.h"
#include "combat/WaveShot.h"
#include "fw/Math.h"
#include "player/Player.h"
#include "shell/MainGame.h"

namespace game::test::fightmoves {

// His body and his run are the player's own numbers, as the careful plans' body (CarefulFight.h) has them.
// The run key adds this speed a frame, and the ground's friction takes it.
inline constexpr float RunStep = playertuning::RunAcceleration;
inline constexpr float BodySide = playertuning::BodySizeF;  // his body box, from his position
inline constexpr float BodyHalf = playertuning::BodyHalf;   // his centre from his position
// The arcing shots' test leaves this much of his sides out, against their own box of this half size.
inline constexpr float ShotBoxInset = static_cast<float>(foeshot::ArcPlayerInset);
inline constexpr float ShotBoxHalf = static_cast<float>(foeshot::ArcBoxHalf);
inline constexpr float ArcGravity = ArcingShot::Gravity;  // what an arcing shot falls faster by each frame
inline constexpr float ArcFallLimit = ArcingShot::FallLimit;
// The stock shots' test: his body less this on each side.
inline constexpr float HitInset = static_cast<float>(playertuning::HitInset);
inline constexpr float StockShotHalf = 8.0f;  // against their own box of this half size
inline constexpr float LevelFlight = 1.0f;    // a shot rising or falling no faster than this flies level

// The speed a key held (+1 right, -1 left) or none (0) leaves him with after one frame on the ground:
// the careful plans' run step, on the ground.
inline float NextRunSpeed(float v, int key, float maxRun) {
    return careful::body::Stopped(careful::body::RunSpeed(v, key, key != 0, true, maxRun));
}
// How far he slides at speed v with no key held until he stands.
inline float StoppingDistance(float v) {
    float d = 0.0f;
    for (float s = std::abs(v) - RunStep; s >= RunStep; s -= RunStep) d += s;
    return d;
}
// The run key (+1, -1, or 0) that takes his centre from cx at speed v to `target` and stops him
// there: held while he can still stop in time, let go when he would slide past.
inline int KeyToward(float cx, float v, float target, float slack = 2.0f) {
    const float toGo = target - cx;
    if (std::abs(toGo) <= slack && std::abs(v) <= RunStep) return 0;
    const int way = toGo > 0.0f ? 1 : -1;
    const float along = v * static_cast<float>(way);  // his speed towards the target
    if (along < 0.0f) return way;                     // moving away: turn back
    const float next = along + RunStep;               // held this frame
    return next + StoppingDistance(next) <= std::abs(toGo) ? way : 0;
}

// The frames a run takes him `distance` along its way from speed v along it (v < 0: moving the
// other way first), the key held all along.
inline int FramesToRun(float distance, float v, float maxRun, int most = 200) {
    float covered = 0.0f;
    for (int t = 1; t <= most; ++t) {
        v = NextRunSpeed(v, 1, maxRun);
        covered += v;
        if (covered >= distance) return t;
    }
    return most;
}
// A stretch of the floor where harm comes down (his centre kept out of it): Crossable when he may
// run through it, Until (for harm that comes down later) the frames before it does; 0: it is there now.
struct HarmSpan {
    float Low = 0.0f;
    float High = 0.0f;
    bool Crossable = false;
    int Until = 0;
};
// Where his centre should go: the place between left and right nearest `wanted` that lies in no span
// and that he reaches without crossing one he may not. From inside a span the way out is by an edge he
// reaches in time (either, when both are; the first he reaches, when neither is); from outside one
// is crossed only where it may be, or before its harm comes down. `penalty` adds a cost of the
// plan's own to a place (0 for none).
inline float ClearStation(const Player& p, float wanted, const std::vector<HarmSpan>& harm, float left, float right,
                          const std::function<float(float)>& penalty = {}) {
    constexpr float Step = 4.0f;
    constexpr float InHarm = 1e6f;
    constexpr float Crossing = 1e5f;
    const float cx = p.Position.X + BodyHalf;
    float best = cx;
    float bestCost = 1e9f;
    for (float x = left; x <= right; x += Step) {
        float cost = std::abs(x - wanted) + (penalty ? penalty(x) : 0.0f);
        for (const HarmSpan& s : harm) {
            if (x > s.Low && x < s.High) cost += InHarm;
            const bool inside = cx > s.Low && cx < s.High;
            const int toLow = FramesToRun(cx - s.Low, -p.Velocity.X, p.MaxRunSpeed);
            const int toHigh = FramesToRun(s.High - cx, p.Velocity.X, p.MaxRunSpeed);
            bool crosses = false;
            if (inside) {
                const bool lowInTime = s.Until == 0 || toLow < s.Until;
                const bool highInTime = s.Until == 0 || toHigh < s.Until;
                if (lowInTime != highInTime)
                    crosses = lowInTime ? x > cx : x < cx;
                else if (!lowInTime)
                    crosses = toLow < toHigh ? x > cx : x < cx;
            } else if (std::min(cx, x) < s.High && std::max(cx, x) > s.Low) {
                const float across = x > cx ? s.High - cx : cx - s.Low;
                const float v = x > cx ? p.Velocity.X : -p.Velocity.X;
                crosses = s.Until == 0 || FramesToRun(across, v, p.MaxRunSpeed) >= s.Until;
            }
            if (crosses && !s.Crossable) cost += Crossing;
        }
        if (cost < bestCost) {
            bestCost = cost;
            best = x;
        }
    }
    return best;
}
// A foe's shot (any shot that is not the player's own).
inline bool Hostile(const Projectile& shot) {
    return shot.Alive && dynamic_cast<const PlayerWeaponShot*>(&shot) == nullptr;
}
// A shot's flight one frame on: straight, falling in its arc, or along its wave.
inline void FlyOn(const Projectile& shot, fw::Vector2& at, fw::Vector2& v) {
    if (const auto* wave = dynamic_cast<const WaveShot*>(&shot)) {
        const bool right = wave->Direction == WaveShot::DirectionRight;
        if (!right && wave->Direction != WaveShot::DirectionLeft) return;
        const float u = at.X - wave->Centre.X + (right ? WaveShot::Step : -WaveShot::Step);
        const float turned = dynamic_cast<const MirroredWaveShot*>(wave) ? 1.0f : -1.0f;
        at = {wave->Centre.X + u,
              wave->Centre.Y + turned * WaveShot::Amplitude *
                                   static_cast<float>(std::cos(static_cast<double>(u) / WaveShot::Amplitude))};
        return;
    }
    at = at + v;
    if (dynamic_cast<const ArcingShot*>(&shot) && v.Y < ArcFallLimit) v.Y += ArcGravity;
}
// Whether the shot at `at` meets his body with its corner at (x, y): the arcing shots' own test, or
// the stock shots' box against his hit box.
inline bool MeetsBody(const Projectile& shot, fw::Vector2 at, float x, float y) {
    const bool arcs = dynamic_cast<const ArcingShot*>(&shot) != nullptr;
    const float inset = arcs ? ShotBoxInset : HitInset;
    const float half = arcs ? ShotBoxHalf : StockShotHalf;
    return at.X + half > x + inset && at.X - half < x + BodySide - inset && at.Y + half > y &&
           at.Y - half < y + BodySide;
}
// The frame (from 1) at which this shot, flying on as it does, first meets his body standing at x
// (his position's x, his feet on the floor with his position's y at y), within `frames`; 0: it does not.
inline int ShotMeets(const Projectile& shot, float x, float y, int frames) {
    fw::Vector2 at = shot.Position;
    fw::Vector2 v = shot.Velocity;
    for (int t = 1; t <= frames; ++t) {
        FlyOn(shot, at, v);
        if (MeetsBody(shot, at, x, y)) return t;
    }
    return 0;
}
// The first frame any foe shot meets him standing at x, within `frames` (0: none does); with
// `level`, only the shots that fly level (a jump takes him over them).
inline int FirstShotMeeting(float x, float y, int frames, bool level = false) {
    int first = 0;
    for (const auto& shot : MainGame::Projectiles) {
        if (!shot || !Hostile(*shot)) continue;
        if (level && (dynamic_cast<const ArcingShot*>(shot.get()) || std::abs(shot->Velocity.Y) > LevelFlight))
            continue;
        const int t = ShotMeets(*shot, x, y, frames);
        if (t > 0 && (first == 0 || t < first)) first = t;
    }
    return first;
}
// Where his position's x is after `frames` of holding `key` from x at speed v (the run's own steps).
inline float XAfter(float x, float v, int key, int frames, float maxRun) {
    for (int t = 0; t < frames; ++t) {
        v = NextRunSpeed(v, key, maxRun);
        x += v;
    }
    return x;
}
// Whether a shot meets him within `frames` if he holds `key` all along (from x at speed v, on the
// floor with his position's y at y), his walls at `left` and `right` (his position's x) holding him in.
inline bool ShotMeetsRunning(float x, float v, float y, int key, int frames, float maxRun, float left, float right) {
    for (const auto& shot : MainGame::Projectiles) {
        if (!shot || !Hostile(*shot)) continue;
        fw::Vector2 at = shot->Position;
        fw::Vector2 sv = shot->Velocity;
        float px = x;
        float pv = v;
        for (int t = 1; t <= frames; ++t) {
            pv = NextRunSpeed(pv, key, maxRun);
            px = std::clamp(px + pv, left, right);
            FlyOn(*shot, at, sv);
            if (MeetsBody(*shot, at, px, y)) return true;
        }
    }
    return false;
}

// How far a full jump (the jump key held) has lifted him, by the frames since the key went down: the
// first frame leaves the floor, the last lands.
inline constexpr float FullJumpRise[] = {0,   0,   12,  24,  36,  47,  58,  68,  77,  86,  94,  102, 110, 117,
                                         124, 130, 135, 140, 144, 148, 152, 155, 158, 160, 161, 162, 162, 162,
                                         162, 161, 160, 158, 155, 152, 148, 144, 140, 135, 130, 124, 117, 110,
                                         102, 94,  86,  77,  68,  58,  47,  36,  24,  12,  0};
inline float JumpRise(int sincePress) {
    constexpr int Frames = static_cast<int>(sizeof(FullJumpRise) / sizeof(FullJumpRise[0]));
    return sincePress >= 0 && sincePress < Frames ? FullJumpRise[sincePress] : 0.0f;
}
// The same for a hop: the jump key let go on its third frame, which cuts the rise short.
inline constexpr float HopRise[] = {0,  0,  12, 24, 36, 43, 50, 56, 61, 66, 70, 74, 78, 81, 84, 86, 87, 88, 88, 88,
                                    88, 87, 86, 84, 81, 78, 74, 70, 66, 61, 56, 50, 43, 36, 28, 20, 11, 3,  0};
inline constexpr int HopKeyFrames = 3;
inline float HopRiseAt(int sincePress) {
    constexpr int Frames = static_cast<int>(sizeof(HopRise) / sizeof(HopRise[0]));
    return sincePress >= 0 && sincePress < Frames ? HopRise[sincePress] : 0.0f;
}

// One way of moving through the frames ahead: the run key of each frame (from 1), and a jump (a full
// one, or a hop) pressed at frame JumpAt (0: none; below 1: one already under way, pressed that many
// frames before the next).
struct MovePlan {
    std::function<int(int)> Keys;
    int JumpAt = 0;
    bool Hop = false;
};
// The frame (from 1) at which a foe shot in the air meets him on this plan within `frames` (0: none
// does), his centre kept between left and right. Each frame the shots move before he does, so a shot
// meets him where he stood the frame before.
inline int ShotMeetsOnPlan(const Player& p, const MovePlan& plan, int frames, float left, float right) {
    const auto rise = [&](int t) {
        const int since = t - plan.JumpAt + 1;
        return plan.JumpAt == 0 ? 0.0f : plan.Hop ? HopRiseAt(since) : JumpRise(since);
    };
    const float floorY = p.Position.Y + rise(0);  // a jump under way took off from there
    int first = 0;
    for (const auto& shot : MainGame::Projectiles) {
        if (!shot || !Hostile(*shot)) continue;
        fw::Vector2 at = shot->Position;
        fw::Vector2 sv = shot->Velocity;
        float px = p.Position.X;
        float pv = p.Velocity.X;
        float py = p.Position.Y;
        for (int t = 1; t <= frames && (first == 0 || t < first); ++t) {
            FlyOn(*shot, at, sv);
            if (MeetsBody(*shot, at, px, py)) {
                first = t;
                break;
            }
            pv = NextRunSpeed(pv, plan.Keys(t), p.MaxRunSpeed);
            px = std::clamp(px + pv, left - BodyHalf, right - BodyHalf);
            py = floorY - rise(t);
        }
    }
    return first;
}
// The first plan on which no foe shot meets him within `frames`, in the order given; where every plan
// is met, the one met latest.
inline MovePlan SafestPlan(const Player& p, const std::vector<MovePlan>& plans, int frames, float left, float right) {
    MovePlan best = plans.front();
    int latest = -1;
    for (const MovePlan& plan : plans) {
        const int t = ShotMeetsOnPlan(p, plan, frames, left, right);
        if (t == 0) return plan;
        if (t > latest) {
            latest = t;
            best = plan;
        }
    }
    return best;
}
// How a homing missile of one kind flies: its top speed, and how its turning slows to its least.
struct HomingFlight {
    float SpeedCap = 6.0f;
    float TurnStep = 0.01f;
    float TurnFloor = 0.8f;
    int Window = MissileShot::FoeHomingWindow;  // the updates it homes for
};
// The frame (from 1) at which a homing missile, flying on as it does towards his centre, meets him
// within `frames` as he holds the keys `keyAt` gives for each frame (from x at speed v, on the floor
// with his position's y at y, between left and right) and, from frame `jumpAt` (0: never), jumps;
// 0 when it does not meet him, or bursts on the floor at floorY first.
inline int MissileMeetsRunning(const MissileShot& m, const HomingFlight& kind, float x, float v, float y,
                               const std::function<int(int)>& keyAt, int jumpAt, int frames, float maxRun, float left,
                               float right, float floorY) {
    constexpr double DegreesPerRadian = 180.0 / fw::PiDouble;
    constexpr float SnapBand = 3.0f;  // the missile's own homing rules
    constexpr float BehindLow = 178.0f;
    constexpr float BehindHigh = 182.0f;
    constexpr float FullTurn = 360.0f;
    constexpr float MissileHalf = 8.0f;
    fw::Vector2 at = m.Position;
    float heading = m.Heading;
    float speed = m.Speed;
    float turn = m.TurnRate;
    int delay = m.HomingDelay;
    float px = x;
    float pv = v;
    for (int t = 1; t <= frames; ++t) {
        pv = NextRunSpeed(pv, keyAt(t), maxRun);
        px = std::clamp(px + pv, left, right);
        const float py = jumpAt > 0 ? y - JumpRise(t - jumpAt + 1) : y;
        --delay;
        if (delay < 1 && delay > -kind.Window) {
            const double dx = std::trunc(px) + BodyHalf - std::trunc(at.X);
            const double dy = std::trunc(py) + BodyHalf - std::trunc(at.Y);
            float target = static_cast<float>(std::atan2(dx, -dy) * DegreesPerRadian);
            if (target < 0.0f) target += FullTurn;
            const float diff = target - heading;
            if (-SnapBand < diff && diff < SnapBand) {
                heading = target;
            } else if (target > heading) {
                if (diff < BehindLow) heading += turn;
                if (diff > BehindHigh) heading -= turn;
            } else {
                if (-diff < BehindLow) heading -= turn;
                if (-diff > BehindHigh) heading += turn;
            }
        }
        if (heading > FullTurn) heading -= FullTurn;
        if (heading < 0.0f) heading += FullTurn;
        if (speed < kind.SpeedCap) speed += MissileShot::RampStep;
        if (turn > kind.TurnFloor) turn -= kind.TurnStep;
        const float radians = static_cast<float>(static_cast<double>(heading) / DegreesPerRadian);
        at = at + Projectile::AngleToVector(radians) * speed;
        if (at.X + MissileHalf > px + HitInset && at.X - MissileHalf < px + BodySide - HitInset &&
            at.Y + MissileHalf > py && at.Y - MissileHalf < py + BodySide)
            return t;
        if (at.Y >= floorY) return 0;  // it bursts on the floor once its centre is in it
    }
    return 0;
}

}  // namespace game::test::fightmoves
