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

void Hold(fw::Keys key, bool down);

// ---- Rays ---------------------------------------------------------------------------------------
// A ray fired from `from` at `angle` (0 up, growing clockwise) meets the box: its steps of 24, each
// a 16-square, cross the box somewhere along the view's reach.
bool RayMeets(fw::Vector2 from, float angle, const Box& hit);

// The angle the game's aims take from a point to the player's centre (the corner's whole units
// plus half a body).
float AimFrom(fw::Vector2 from, fw::Vector2 corner);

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

Chase ChaseOf(const ChasingBossMissile& m);

void TurnToward(Chase& c, fw::Vector2 corner);

// The first frame of the path the missile harms him, or INT_MAX.
int ChaseMeets(Chase c, const Path& path, const CollisionGrid& grid, float margin);

// ---- The foes' shots in flight ----------------------------------------------------------------
// Every live shot that is not the player's: a straight mover, or a chase for the chasing missiles.
// Rays are left out: each flies its whole way in the frame it is fired, so one in the list is spent.
void AddShotsInFlight(Harm& harm, const CollisionGrid& grid);

// ---- The foes about him ----------------------------------------------------------------------
// How a fight's foes move: those that home on him close on the path at the speed they may reach;
// those that fall speed up by their gravity; the others go on at their speed.
struct FoeMotion {
    std::function<bool(const Enemy&)> Homes;
    float HomingSpeed = 0.0f;
    std::function<float(const Enemy&)> Gravity;
};

std::function<int(const Path&)> Homing(fw::Vector2 from, float hw, float hh, float speed, float margin);

// Every live foe but the boss, its box moving as its kind moves.
void AddFoes(Harm& harm, const std::vector<std::shared_ptr<Enemy>>& foes, const Enemy& boss,
             const FoeMotion& motion = {});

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
