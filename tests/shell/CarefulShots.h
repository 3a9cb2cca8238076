// The careful plans' foresight of shots (CarefulFight.h): the foes' shots in flight as movers, a ray
// as the line it burns while it fires, a chasing missile flown after the path foreseen for him, and
// the player's own fire, pressed the frame a shot can leave when it would meet its target.
#pragma once

#include <cmath>
#include <memory>
#include <typeinfo>

#include "CarefulFight.h"
#include "combat/AimedRay.h"
#include "combat/ChasingBossMissile.h"
#include "combat/GateBossMissile.h"
#include "combat/PlayerWeaponShot.h"
#include "combat/Projectile.h"
#include "enemies/Enemy.h"
#include "fw/Input.h"
#include "fw/Keys.h"
#include "player/ChargeGun.h"
#include "player/Weapon.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game::test::careful {

inline void Hold(fw::Keys key, bool down) {
    if (down)
        fw::input::KeyDown(key);
    else
        fw::input::KeyUp(key);
}

// ---- Rays ---------------------------------------------------------------------------------------
// A ray fired from `from` at `angle` (0 up, growing clockwise) meets the box: its steps of 24, each
// a 16-square, cross the box somewhere along the view's reach.
inline bool RayMeets(fw::Vector2 from, float angle, const Box& hit) {
    static constexpr float reach = 2400.0f;  // world units: past any arena's view
    static constexpr float half = 8.0f;      // the ray's steps are 16-squares
    const Box b = hit.Grown(half);
    const float dx = std::sin(angle), dy = -std::cos(angle);
    // The segment against the box, slab by slab.
    float t0 = 0.0f, t1 = reach;
    const auto slab = [&](float o, float d, float lo, float hi) {
        if (std::abs(d) < 1e-6f) return o > lo && o < hi;
        float a = (lo - o) / d, c = (hi - o) / d;
        if (a > c) std::swap(a, c);
        t0 = std::max(t0, a);
        t1 = std::min(t1, c);
        return t0 < t1;
    };
    return slab(from.X, dx, b.L, b.R) && slab(from.Y, dy, b.T, b.B);
}

// The angle the game's aims take from a point to the player's centre (the corner's whole units
// plus half a body).
inline float AimFrom(fw::Vector2 from, fw::Vector2 corner) {
    const double dx = (fw::Trunc(corner.X) + tune::BodyHalf) - from.X;
    const double dy = from.Y - (fw::Trunc(corner.Y) + tune::BodyHalf);
    return static_cast<float>(std::atan2(dx, dy));
}

// ---- Chasing missiles -----------------------------------------------------------------------
// A chasing missile flown frame by frame after the path: it turns toward his centre at its turn rate
// (which wears down to its floor) once its delay is out, speeds up to its cap, and blows up on his
// box, or on a solid cell, where its blast of a 64-square reaches.
struct Chase {
    fw::Vector2 At;
    float Heading = 0.0f;  // degrees, 0 up, clockwise
    float Speed = 0.0f;
    float TurnRate = 0.0f;
    int Delay = 0;
    float Cap = 0.0f;
    float Floor = 0.0f;
};

inline Chase ChaseOf(const ChasingBossMissile& m) {
    return Chase{m.Position, m.Heading, m.Speed, m.TurnRate, m.HomingDelay, m.SpeedCap(), m.TurnFloor()};
}

inline void TurnToward(Chase& c, fw::Vector2 corner) {
    static constexpr float snap = MissileShot::HomingSnapBand;
    const int dx = fw::Trunc(corner.X) + fw::Trunc(tune::BodyHalf) - fw::Trunc(c.At.X);
    const int dy = fw::Trunc(corner.Y) + fw::Trunc(tune::BodyHalf) - fw::Trunc(c.At.Y);
    float target =
        static_cast<float>(std::atan2(static_cast<double>(dx), -static_cast<double>(dy)) * 180.0 / fw::PiDouble);
    if (target < 0.0f) target += 360.0f;
    const float diff = target - c.Heading;
    if (-snap < diff && diff < snap) {
        c.Heading = target;
    } else {
        const float d = std::abs(diff);
        const float way = (diff > 0.0f) == (d < 180.0f) ? 1.0f : -1.0f;
        if (d < MissileShot::HomingBehindLow || d > MissileShot::HomingBehindHigh) c.Heading += way * c.TurnRate;
    }
    if (c.Heading > 360.0f) c.Heading -= 360.0f;
    if (c.Heading < 0.0f) c.Heading += 360.0f;
}

// The first frame of the path the missile harms him, or INT_MAX.
inline int ChaseMeets(Chase c, const Path& path, const CollisionGrid& grid, float margin) {
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        if (--c.Delay < 1 && c.Delay > -MissileShot::FoeHomingWindow) TurnToward(c, path[i].At);
        if (c.Speed < c.Cap) c.Speed += MissileShot::RampStep;
        if (c.TurnRate > c.Floor) c.TurnRate -= MissileShot::ChaseTurnStep;
        const float radians = c.Heading * fw::Pi / 180.0f;
        c.At = c.At + fw::Vector2(std::sin(radians), -std::cos(radians)) * c.Speed;
        const Box hit = path[i].Hit().Grown(margin);
        const float box = static_cast<float>(Projectile::ShotBoxHalf);
        const float blast = static_cast<float>(MissileShot::BlastHalf);
        if (Box::Around(c.At, box, box).Meets(hit)) return static_cast<int>(i) + 1;
        const int r = fw::Trunc(c.At.Y) / tune::CellSize, col = fw::Trunc(c.At.X) / tune::CellSize;
        if (grid(r, col) == collision::Solid)
            return Box::Around(c.At, blast, blast).Meets(hit) ? static_cast<int>(i) + 1 : INT_MAX;
    }
    return INT_MAX;
}

// ---- The foes' shots in flight ----------------------------------------------------------------
// Every live shot that is not the player's: a straight mover, or a chase for the chasing missiles.
// Rays are left out: each flies its whole way in the frame it is fired, so one in the list is spent.
inline void AddShotsInFlight(Harm& harm, const CollisionGrid& grid) {
    for (const auto& shot : GameState::Projectiles) {
        if (!shot || !shot->Alive || dynamic_cast<const PlayerWeaponShot*>(shot.get()) ||
            dynamic_cast<const AimedRay*>(shot.get()))
            continue;
        if (const auto* missile = dynamic_cast<const ChasingBossMissile*>(shot.get())) {
            const Chase chase = ChaseOf(*missile);
            const float margin = harm.Margin;
            harm.Chasers.push_back(
                [chase, &grid, margin](const Path& path) { return ChaseMeets(chase, path, grid, margin); });
            continue;
        }
        Mover m;
        m.At = shot->Position;
        m.V = shot->Velocity;
        harm.Movers.push_back(m);
    }
}

// ---- The foes about him ----------------------------------------------------------------------
// How a fight's foes move: those that home on him close on the path at the speed they may reach;
// those that fall speed up by their gravity; the others go on at their speed.
struct FoeMotion {
    std::function<bool(const Enemy&)> Homes;
    float HomingSpeed = 0.0f;
    std::function<float(const Enemy&)> Gravity;
};

inline std::function<int(const Path&)> Homing(fw::Vector2 from, float hw, float hh, float speed, float margin) {
    return [from, hw, hh, speed, margin](const Path& path) {
        fw::Vector2 at = from;
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            const fw::Vector2 to = path[i].Centre() - at;
            const float d = std::sqrt(to.X * to.X + to.Y * to.Y);
            if (d > speed) at = at + to * (speed / d);
            const Box body = Box::Around(at, hw, hh);
            if (body.Meets(path[i].Hit().Grown(margin)) || body.Meets(path[i + 1].Hit().Grown(margin)))
                return static_cast<int>(i) + 1;
        }
        return INT_MAX;
    };
}

// Every live foe but the boss, its box moving as its kind moves.
inline void AddFoes(Harm& harm, const std::vector<std::shared_ptr<Enemy>>& foes, const Enemy& boss,
                    const FoeMotion& motion = {}) {
    for (const auto& foe : foes) {
        if (!foe || !foe->Alive || foe->Health < 1 || foe.get() == &boss) continue;
        const float hw = foe->Size.X / 2.0f, hh = foe->Size.Y / 2.0f;
        if (motion.Homes && motion.Homes(*foe)) {
            harm.Chasers.push_back(Homing(foe->Position, hw, hh, motion.HomingSpeed, harm.Margin));
            continue;
        }
        Mover m;
        m.At = foe->Position;
        m.V = foe->Velocity;
        m.HalfW = hw;
        m.HalfH = hh;
        m.Shot = false;
        if (motion.Gravity) m.Gravity = motion.Gravity(*foe);
        harm.Movers.push_back(m);
    }
}

// ---- The player's fire ------------------------------------------------------------------------
// The keys of his fire, pressed anew for each shot: the special weapon's tap shot the frame his pose
// after the last shot is over, the weapon in hand instead while its energy lasts and the target is
// near enough for its spread; Up aims at a target overhead.
class Gunner {
public:
    static constexpr float MuzzleY = 36.0f;           // world units below his corner his side shots fly
    static constexpr float ShotReach = 16.0f;         // half the 32-square a shot meets foes with
    static constexpr float UpMuzzleX = 32.0f;         // from his corner, about where his shots leave upward
    static constexpr float HandWeaponRange = 320.0f;  // world units within which its spread all meets
    static constexpr int ReadyPoseMs = 16;

    // A side shot from where he stands would meet the box (ahead of his facing).
    static bool InLine(const Player& p, int facing, const Box& target) {
        const float y = p.Position.Y + MuzzleY;
        if (y < target.T - ShotReach || y > target.B + ShotReach) return false;
        const float mid = p.Position.X + tune::BodyHalf;
        return facing > 0 ? target.R > mid : target.L < mid;
    }
    // A shot meets foes only inside the view's band (the camera's view less its side margins).
    static bool InShotBand(const Box& target) {
        const Camera* camera = GameState::CameraInstance.get();
        if (!camera) return true;
        const fw::Rectangle& v = camera->View;
        const float band = static_cast<float>(Projectile::InnerBandX);
        return target.L < static_cast<float>(v.X + v.Width) - band && target.R > static_cast<float>(v.X) + band &&
               target.T < static_cast<float>(v.Y + v.Height) && target.B > static_cast<float>(v.Y);
    }
    // The box is overhead, where his upward shots go.
    static bool Overhead(const Player& p, const Box& target) {
        const float x = p.Position.X + UpMuzzleX;
        return target.B < p.Position.Y && x > target.L - ShotReach && x < target.R + ShotReach;
    }
    // The frame's fire keys at the first target a shot would meet: `facing` is the way he will face
    // this frame; the weapon in hand is kept for the first target (the boss).
    void Fire(const Player& p, int facing, const std::vector<Box>& targets, bool allowHand = true) {
        bool up = false, side = false, hand = false;
        for (size_t i = 0; i < targets.size() && !side; ++i) {
            if (!InShotBand(targets[i])) continue;
            const bool s = InLine(p, facing, targets[i]);
            side = side || s;
            up = up || Overhead(p, targets[i]);
            const float mid = targets[i].L + (targets[i].R - targets[i].L) / 2.0f;
            hand = hand || (i == 0 && s && allowHand && p.CurrentWeapon && p.Energy >= p.CurrentWeapon->EnergyCost &&
                            std::abs(mid - p.Position.X) < HandWeaponRange);
        }
        const bool ready = p.ShootPose <= ReadyPoseMs;
        const bool x = ready && (up || side) && !hand && !xDown_;
        const bool c = ready && hand && !cDown_;
        Hold(fw::Keys::Up, up && !side);
        Hold(fw::Keys::X, x);
        Hold(fw::Keys::C, c);
        xDown_ = x;
        cDown_ = c;
    }
    void Fire(const Player& p, int facing, const Box& target, bool allowHand = true) {
        Fire(p, facing, std::vector<Box>{target}, allowHand);
    }

private:
    bool xDown_ = false;
    bool cDown_ = false;
};

// ---- His keys ------------------------------------------------------------------------------------
// The chosen keys' first frame pressed: the direction, and jump (held while the choice holds it).
// Standing with nothing near, he turns to face the way his target lies (a one-frame press). Returns
// the way he faces this frame.
class Pilot {
public:
    int Drive(const Player& p, const Choice& choice, float targetX, int quietFrames) {
        const Press press = choice.Chosen.At(0);
        int way = press.Way;
        const int toward = targetX > p.Position.X + tune::BodyHalf ? 1 : -1;
        if (way == 0 && p.Facing != toward && p.OnGround && choice.FirstHarm > quietFrames) way = toward;
        Hold(fw::Keys::Left, way < 0);
        Hold(fw::Keys::Right, way > 0);
        Hold(fw::Keys::Z, press.Jump);
        jumpHeld_ = press.Jump;
        return way != 0 ? way : p.Facing;
    }
    bool JumpHeld() const { return jumpHeld_; }

private:
    bool jumpHeld_ = false;
};

}  // namespace game::test::careful
