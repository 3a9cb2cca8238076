// The player's movement under free control: the dash, running, gravity, the walk to a dialogue's
// stand point, and the jumps (ground, wall, double, hover and ladder jumps).

#include <cmath>

#include "combat/Particle.h"
#include "fw/Log.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/LogNames.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace tune = playertuning;

void Player::Movement(int ms) {
    // A running dash owns the frame.
    if (Dashing) {
        DashStep();
        return;
    }
    // The dash button starts a dash once the last one has cooled down.
    StartDashWhenAsked(ms);
    // The frame counters count down: wall-jump lock, weapon shown, recoil, activity.
    StepFrameCounters();
    // The hover tank refills on the ground and on a wall.
    if (OnGround || WallLeft || WallRight) HoverFuel = tune::HoverFuelFull;
    // While the jet burns it puffs smoke.
    StepJetExhaust(ms);
    // The run animation, its flame and its footsteps step.
    StepRunAnimation(ms);
    // Left and Right run the player; a wall cling keeps him running into the wall.
    RunInput();
    // Gravity pulls, and the speeds stay within their limits.
    ApplyGravityAndLimits();
    if (Frozen) Velocity = {0.0f, 0.0f};
}

void Player::DashStep() {
    ActivityTimer = tune::DashActivityFrames;
    Velocity = {DashDirection == 1 ? tune::DashSpeed : -tune::DashSpeed, 0.0f};
    // Dust kicked up behind the feet.
    for (int i = 0; i < tune::DustPuffs; ++i) {
        if (DashDirection == 1)
            SpawnDust(Position + fw::Vector2(0.0f, tune::BodySizeF), -tune::DustSpread, 0, false);
        else
            SpawnDust(Position + fw::Vector2(tune::BodySizeF, tune::BodySizeF), 0, tune::DustSpread, false);
    }
    if (--DashCounter < 1) {
        Dashing = false;
        DashDirection = 0;
        DashCounter = 0;
        Velocity = DashSavedVelocity;
        Velocity.Y = -tune::DashExitRise;
        FallTerm = 0.0f;
    }
}

void Player::StartDashWhenAsked(int ms) {
    // After a dash the counter runs on below zero as the cooldown.
    if (DashCounter > -tune::DashCooldownMs) {
        DashCounter -= ms;
        return;
    }
    if (HasDash && GameState::LevelTime > tune::DashStartLevelTimeMs && !Riding && InputState::ActionAPressed()) {
        DashDirection = Facing == 1 ? 1 : -1;
        GameState::PlaySound(cue::CuePlayerDash, Position);
        Dashing = true;
        DashCounter = tune::DashFrames;
        DashSavedVelocity = Velocity;
    }
}

void Player::StepFrameCounters() {
    if (WallJumpLock > 0) --WallJumpLock;
    if (WeaponShowFrames > 0) --WeaponShowFrames;
    if (RecoilTimer > 0) --RecoilTimer;
    if (ActivityTimer > 0 && WeaponShowFrames < tune::WeaponShowHoldFrames) --ActivityTimer;
}

void Player::StepJetExhaust(int ms) {
    if (JetFrames <= 0) return;
    --JetFrames;
    JetParticleTimer += static_cast<float>(ms);
    if (JetParticleTimer > tune::JetPuffMs) {
        JetParticleTimer = 0.0f;
        SpawnJetPuff();
    }
}

void Player::SpawnJetPuff() {
    // A smoke puff below the jet, drifting back from the facing.
    fw::Random& r = GameState::SharedRandom;
    const float dy = static_cast<float>(r.Next(tune::JetPuffDrop.Low, tune::JetPuffDrop.High));
    const float x = Facing == 1 ? tune::JetPuffXRight : tune::JetPuffXLeft;
    const fw::Vector2 at = Position + fw::Vector2(x, tune::JetPuffTop + dy);
    const int vx = Facing == 1 ? r.Next(-tune::JetPuffDrift, 0) : r.Next(0, tune::JetPuffDrift);
    const int vy = r.Next(tune::JetPuffFall.Low, tune::JetPuffFall.High);
    const int life = r.Next(tune::JetPuffLife.Low, tune::JetPuffLife.High);
    const int scale = r.Next(tune::JetPuffScale.Low, tune::JetPuffScale.High);
    const float depth =
        static_cast<float>(r.Next(tune::JetPuffDepth.Low, tune::JetPuffDepth.High)) + tune::ParticleDepthFraction;
    const int size = tune::JetPuffFrameSize;
    GameState::Particles.push_back(std::make_shared<Particle>(
        at, fw::Vector2(static_cast<float>(vx), static_cast<float>(vy)), size, size, static_cast<float>(life),
        fw::Color::White(), scale, kind::KindParticleSmokePuff, depth, tune::JetPuffRate));
}

void Player::StepRunAnimation(int ms) {
    const float fms = static_cast<float>(ms);
    // The run's time counts on the ground while moving; the climb adds its own as he climbs, and the
    // row steps here on both.
    const bool running = OnGround && Velocity.X != 0.0f;
    if (!running && !Climbing) Show(Run, 0);  // standing, he shows the row's first frame
    // The flame flickers: about every other step jumps to a random frame.
    if (Advance(Flame, tune::FlameSteps, fms) && GameState::SharedRandom.Next(10) > 4)
        Flame.Frame = GameState::SharedRandom.Next(tune::FlameLastFrame + 1);  // its own rule: random
    // A footstep on each foot's frame of the run cycle.
    if (Advance(Run, Climbing ? tune::ClimbSteps : tune::RunSteps, running ? fms : 0.0f) && !Climbing && OnGround) {
        if (Run.Frame % 4 == 2) GameState::PlaySound(cue::CuePlayerFootstep1, query::CameraPosition());
        if (Run.Frame % 4 == 0) GameState::PlaySound(cue::CuePlayerFootstep2, query::CameraPosition());
    }
}

void Player::SkidDust(float dustX, int rangeLow, int rangeHigh) {
    if (SkidCueCooldown < 1) {
        GameState::PlaySound(cue::CuePlayerSkid, Position);
        SkidCueCooldown = tune::SkidCueCooldownMs;
    }
    for (int i = 0; i < tune::DustPuffs; ++i)
        SpawnDust(Position + fw::Vector2(dustX, tune::SkidDustTop), rangeLow, rangeHigh, false);
}

void Player::RunInput() {
    const float a = tune::RunAcceleration;
    // A wall cling keeps the player running into the wall.
    if (WallClingLeft >= 1) {
        Facing = -1;
        ActivityTimer = tune::ActivityHoldFrames;
        if (Velocity.X > -MaxRunSpeed) Velocity.X = -MaxRunSpeed;
        return;
    }
    if (WallClingRight >= 1) {
        Facing = 1;
        ActivityTimer = tune::ActivityHoldFrames;
        if (Velocity.X < MaxRunSpeed) Velocity.X = MaxRunSpeed;
        return;
    }
    const bool left = InputState::LeftHeld();
    const bool right = InputState::RightHeld();
    if (WallJumpLock < 1 && left && RightNotHeld()) {
        if (Facing == 1) Show(Turn, 0);
        Facing = -1;
        LookHoldTimer = 0;
    }
    if (WallJumpLock < 1 && right && LeftNotHeld()) {
        if (Facing != 1) Show(Turn, 0);
        Facing = 1;
        LookHoldTimer = 0;
    }
    // Running against the velocity on the ground skids.
    if (Facing == 1 && right && WallJumpLock < 1 && Invulnerable < tune::HurtRunBlockFrames) {
        if (Velocity.X < 0.0f && OnGround) SkidDust(0.0f, -tune::DustSpread, 0);
        Facing = 1;
        ActivityTimer = tune::ActivityHoldFrames;
        if (Velocity.X < MaxRunSpeed) Velocity.X += a;
    } else if (Facing != 1 && left && WallJumpLock < 1 && Invulnerable < tune::HurtRunBlockFrames) {
        if (Velocity.X > 0.0f && OnGround) SkidDust(tune::SkidDustFrontX, 0, tune::DustSpread);
        Facing = -1;
        ActivityTimer = tune::ActivityHoldFrames;
        if (Velocity.X > -MaxRunSpeed) Velocity.X -= a;
    } else {
        // Not running: friction, weaker in the air.
        const float f = OnGround ? a : tune::AirFriction;
        if (Velocity.X > 0.0f) Velocity.X -= f;
        if (Velocity.X < 0.0f) Velocity.X += f;
    }
}

void Player::ApplyGravityAndLimits() {
    const float g = tune::Gravity;
    if (!OnGround) {
        Velocity.Y += g;
        if (FallTerm < tune::FallTermCap) FallTerm += tune::FallTermGrowth;
    }
    const float fallCap = tune::FallSpeedFactor * MaxRunSpeed;
    if (Velocity.Y > fallCap) Velocity.Y = fallCap;
    if (FallTerm > tune::FallTermCap) FallTerm = tune::FallTermCap;
    // Speeds within the rest band stop.
    if (-g < Velocity.Y && Velocity.Y < g) Velocity.Y = 0.0f;
    if (-g < Velocity.X && Velocity.X < g) Velocity.X = 0.0f;
    // An outside push fades by one unit a frame.
    const float decay = tune::PushDecay;
    if (PushVelocity.X > 0.0f) PushVelocity.X -= decay;
    if (PushVelocity.X < 0.0f) PushVelocity.X += decay;
    if (PushVelocity.Y > 0.0f) PushVelocity.Y -= decay;
    if (PushVelocity.Y < 0.0f) PushVelocity.Y += decay;
    if (PushVelocity.Y >= -decay && PushVelocity.Y <= decay) PushVelocity.Y = 0.0f;
}

void Player::DialogueWalk(int ms) {
    ActivityTimer = tune::ActivityHoldFrames;
    Velocity.X = Position.X > StandPoint.X ? -tune::StandPointWalkSpeed : tune::StandPointWalkSpeed;
    if (std::fabs(Position.X - StandPoint.X) <= tune::StandPointReach) {
        Position.X = StandPoint.X;
        Velocity.X = 0.0f;
        Show(Run, 0);
        Facing = ScriptFacing;
    }
    ApplyGravityAndLimits();
    // The run animation without footsteps.
    Advance(Run, tune::RunSteps, OnGround && Velocity.X != 0.0f ? static_cast<float>(ms) : 0.0f);
}

// ---- Jumps --------------------------------------------------------------------------------------

bool Player::Jumps() {
    // No jump in the frames after dropping through a one-way platform.
    if (DropThroughB > 0) return true;
    const bool pressed = InputState::JumpPressed();
    const bool wall = WallLeft || WallRight;
    // On the ground (or within the grace time after it) the jump button jumps; the grace time is not
    // used up.
    if (pressed && CoyoteTimer > 0.0f && !Boosting) {
        GroundJump();
        return true;
    }
    // Against a wall in the air it jumps off the wall; between two walls the right one wins.
    if (pressed && !OnGround && !Boosting && wall && !Climbing) WallJump();
    // Letting go of the button early cuts the rise short.
    if (InputState::JumpReleased() && JumpCutLock < 1 && WallJumpLock < tune::JumpCutWallLockFrames) {
        if (Velocity.Y < -tune::JumpCutSpeed) Velocity.Y = -tune::JumpCutSpeed;
        JetFrames = 0;
    }
    // With the double jump, one more jump in the air.
    if (!OnGround && !wall && !Climbing && JumpAbility == JumpDouble && !DoubleJumpUsed &&
        WallJumpLock < tune::WallJumpLockFrames && pressed) {
        Velocity.Y = -tune::DoubleJumpSpeed;
        DoubleJumpUsed = true;
        ActivityTimer = tune::ActivityHoldFrames;
        JetFrames = tune::DoubleJumpJetFrames;
        Boosting = true;
    }
    // With the hover, a press in the air starts hovering while the tank holds fuel.
    if (!OnGround && !wall && !Climbing && JumpAbility == JumpHover && HoverFuel > 0.0f && !Boosting &&
        WallJumpLock < tune::WallJumpLockFrames && pressed) {
        Climbing = false;
        Velocity.Y = -tune::HoverRise;
        HoverFuel -= tune::HoverStartFuel;
        Boosting = true;
        ActivityTimer = 0;
    }
    // On a ladder the button jumps off it.
    if (Climbing && pressed) LadderJump();
    // Holding the button keeps the hover up; a held frame that empties the tank refills it.
    if (!OnGround && !wall && JumpAbility == JumpHover && HoverFuel > 0.0f && Boosting && InputState::JumpHeld()) {
        Climbing = false;
        Velocity.Y = -tune::HoverRise;
        HoverFuel -= tune::HoverHoldFuel;
        ActivityTimer = tune::ActivityHoldFrames;
        JetFrames = tune::HoverJetFrames;
        if (HoverFuel <= 0.0f) HoverFuel = tune::HoverFuelFull;
    }
    return true;
}

void Player::GroundJump() {
    FallTerm = tune::FallTermCap;
    Velocity.Y = PowerUpTimer > 0 ? -tune::PowerUpJumpSpeed : -tune::JumpSpeed;
    ActivityTimer = tune::ActivityHoldFrames;
    GameState::PlaySound(cue::CuePlayerJump, Position);
}

void Player::WallJump() {
    GameState::PlaySound(cue::CuePlayerJump, Position);
    WallJumpLock = tune::WallJumpLockFrames;
    WallClingLeft = 0;
    WallClingRight = 0;
    if (WallLeft) {
        Velocity = {tune::WallJumpAway, -tune::WallJumpRise};
        Facing = 1;
    }
    if (WallRight) {
        Velocity = {-tune::WallJumpAway, -tune::WallJumpRise};
        Facing = -1;
    }
}

void Player::LadderJump() {
    fw::Log::Line(log::LogPlayerLadderJump);
    Climbing = false;
    FallTerm = tune::FallTermCap;
    Velocity.Y = PowerUpTimer > 0 ? -tune::PowerUpJumpSpeed : -tune::LadderJumpSpeed;
    ActivityTimer = tune::ActivityHoldFrames;
    GameState::PlaySound(cue::CuePlayerJump, Position);
    // Down held drops off the ladder with a small hop, and Down no longer grabs it.
    if (InputState::DownHeld()) {
        LadderDropLatch = true;
        Velocity.Y = -tune::LadderDropHop;
    }
}

}  // namespace game
