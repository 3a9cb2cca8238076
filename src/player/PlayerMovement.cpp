// The player's movement under free control: the dash, running, gravity, the walk to a dialogue's
// stand point, and the jumps (ground, wall, double, hover and ladder jumps).

#include <cmath>

#include "combat/Particle.h"
#include "fw/Log.h"
#include "level/KindNames.h"
#include "player/Player.h"
#include "shell/CueNames.h"
#include "shell/InputState.h"
#include "shell/LogNames.h"
#include "shell/MainGame.h"

namespace game {

void Player::Movement(int ms) {
    // M1. A running dash owns the frame.
    if (Dashing) {
        DashStep();
        return;
    }
    // M2. Dash start, 500 ms after the last one.
    StartDashWhenAsked(ms);
    // M3 with the frame counters (F5).
    StepFrameCounters();
    // M4. The hover tank refills on the ground and on a wall.
    if (OnGround || WallLeft || WallRight) HoverFuel = 5000.0f;
    // M5. Jet exhaust.
    StepJetExhaust(ms);
    // M6. Run animation, flame and footsteps (F6).
    StepRunAnimation(ms);
    // M7. Run input.
    RunInput();
    // M8. Gravity and limits.
    ApplyGravityAndLimits();
    if (Frozen) Velocity = {0.0f, 0.0f};
}

void Player::DashStep() {
    ActivityTimer = 300;
    Velocity = {DashDirection == 1 ? 20.0f : -20.0f, 0.0f};
    for (int i = 0; i < 5; ++i) {
        if (DashDirection == 1)
            SpawnDust(Position + fw::Vector2(0.0f, 64.0f), -3, 0, false);
        else
            SpawnDust(Position + fw::Vector2(64.0f, 64.0f), 0, 3, false);
    }
    if (--DashCounter < 1) {
        Dashing = false;
        DashDirection = 0;
        DashCounter = 0;
        Velocity = DashSavedVelocity;
        Velocity.Y = -1.0f;
        FallTerm = 0.0f;
    }
}

void Player::StartDashWhenAsked(int ms) {
    // After a dash the counter runs on below zero as the cooldown.
    if (DashCounter > -500) {
        DashCounter -= ms;
        return;
    }
    if (HasDash && MainGame::LevelTime > 100.0f && !Riding && InputState::ActionAPressed()) {
        DashDirection = Facing == 1 ? 1 : -1;
        MainGame::PlaySound(cue::CuePlayerDash, Position);
        Dashing = true;
        DashCounter = 11;
        DashSavedVelocity = Velocity;
    }
}

void Player::StepFrameCounters() {
    if (WallJumpLock > 0) --WallJumpLock;
    if (WeaponShowFrames > 0) --WeaponShowFrames;
    if (RecoilTimer > 0) --RecoilTimer;
    if (ActivityTimer > 0 && WeaponShowFrames < 10) --ActivityTimer;
}

void Player::StepJetExhaust(int ms) {
    if (JetFrames <= 0) return;
    --JetFrames;
    JetParticleTimer += static_cast<float>(ms);
    if (JetParticleTimer > 15.0f) {
        JetParticleTimer = 0.0f;
        SpawnJetPuff();
    }
}

void Player::SpawnJetPuff() {
    fw::Random& r = MainGame::SharedRandom;
    const float dy = static_cast<float>(r.Next(0, 16));
    const fw::Vector2 at = Position + fw::Vector2(Facing == 1 ? 12.0f : 56.0f, 74.0f + dy);
    const int vx = Facing == 1 ? r.Next(-5, 0) : r.Next(0, 5);
    const int vy = r.Next(5, 5);
    const int life = r.Next(33, 400);
    const int scale = r.Next(4, 7);
    const float depth = static_cast<float>(r.Next(66, 81)) + 0.03f;
    MainGame::Particles.push_back(std::make_shared<Particle>(
        at, fw::Vector2(static_cast<float>(vx), static_cast<float>(vy)), 16, 16, static_cast<float>(life),
        fw::Color::White(), scale, kind::KindParticleSmokePuff, depth, 20));
}

void Player::StepRunAnimation(int ms) {
    const float fms = static_cast<float>(ms);
    if (OnGround && Velocity.X != 0.0f)
        RunFrameTimer += fms;
    else if (!Climbing)
        RunFrame = 0;
    FlameTimer += fms;
    if (FlameTimer > 28.0f) {
        FlameTimer = 0.0f;
        ++FlameFrame;
        if (MainGame::SharedRandom.Next(10) > 4) FlameFrame = MainGame::SharedRandom.Next(4);
        if (FlameFrame > 3) FlameFrame = 0;
    }
    const float step = Climbing ? 45.0f : 71.0f;
    if (RunFrameTimer > step) {
        RunFrameTimer = 0.0f;
        ++RunFrame;
        if (!Climbing && OnGround) {
            if (RunFrame % 4 == 2) MainGame::PlaySound(cue::CuePlayerFootstep1, CameraPosition());
            if (RunFrame % 4 == 0) MainGame::PlaySound(cue::CuePlayerFootstep2, CameraPosition());
        }
        if (RunFrame > 7) RunFrame = 0;
    }
}

void Player::SkidDust(float dustX, int rangeLow, int rangeHigh) {
    if (SkidCueCooldown < 1) {
        MainGame::PlaySound(cue::CuePlayerSkid, Position);
        SkidCueCooldown = 500;
    }
    for (int i = 0; i < 5; ++i) SpawnDust(Position + fw::Vector2(dustX, 60.0f), rangeLow, rangeHigh, false);
}

void Player::RunInput() {
    const float a = 0.5f;
    // A wall cling keeps the player running into the wall.
    if (WallClingLeft >= 1) {
        Facing = -1;
        ActivityTimer = 250;
        if (Velocity.X > -MaxRunSpeed) Velocity.X = -MaxRunSpeed;
        return;
    }
    if (WallClingRight >= 1) {
        Facing = 1;
        ActivityTimer = 250;
        if (Velocity.X < MaxRunSpeed) Velocity.X = MaxRunSpeed;
        return;
    }
    const bool left = InputState::LeftHeld();
    const bool right = InputState::RightHeld();
    if (WallJumpLock < 1 && left && RightNotHeld()) {
        if (Facing == 1) TurnFrame = 0;
        Facing = -1;
        LookHoldTimer = 0;
    }
    if (WallJumpLock < 1 && right && LeftNotHeld()) {
        if (Facing != 1) TurnFrame = 0;
        Facing = 1;
        LookHoldTimer = 0;
    }
    // Running against the velocity on the ground skids.
    if (Facing == 1 && right && WallJumpLock < 1 && Invulnerable < 90) {
        if (Velocity.X < 0.0f && OnGround) SkidDust(0.0f, -3, 0);
        Facing = 1;
        ActivityTimer = 250;
        if (Velocity.X < MaxRunSpeed) Velocity.X += a;
    } else if (Facing != 1 && left && WallJumpLock < 1 && Invulnerable < 90) {
        if (Velocity.X > 0.0f && OnGround) SkidDust(56.0f, 0, 3);
        Facing = -1;
        ActivityTimer = 250;
        if (Velocity.X > -MaxRunSpeed) Velocity.X -= a;
    } else {
        // Not running: friction, weaker in the air.
        const float f = OnGround ? a : 0.2f;
        if (Velocity.X > 0.0f) Velocity.X -= f;
        if (Velocity.X < 0.0f) Velocity.X += f;
    }
}

void Player::ApplyGravityAndLimits() {
    const float a = 0.5f;
    if (!OnGround) {
        Velocity.Y += a;
        if (FallTerm < 8.5f) FallTerm += 0.4f;
    }
    if (Velocity.Y > 1.2f * MaxRunSpeed) Velocity.Y = 1.2f * MaxRunSpeed;
    if (FallTerm > 8.5f) FallTerm = 8.5f;
    if (-a < Velocity.Y && Velocity.Y < a) Velocity.Y = 0.0f;
    if (-a < Velocity.X && Velocity.X < a) Velocity.X = 0.0f;
    // An outside push fades by one unit a frame.
    if (PushVelocity.X > 0.0f) PushVelocity.X -= 1.0f;
    if (PushVelocity.X < 0.0f) PushVelocity.X += 1.0f;
    if (PushVelocity.Y > 0.0f) PushVelocity.Y -= 1.0f;
    if (PushVelocity.Y < 0.0f) PushVelocity.Y += 1.0f;
    if (PushVelocity.Y >= -1.0f && PushVelocity.Y <= 1.0f) PushVelocity.Y = 0.0f;
}

void Player::DialogueWalk(int ms) {
    ActivityTimer = 250;
    Velocity.X = Position.X > StandPoint.X ? -4.0f : 4.0f;
    if (std::fabs(Position.X - StandPoint.X) <= 3.0f) {
        Position.X = StandPoint.X;
        Velocity.X = 0.0f;
        RunFrame = 0;
        Facing = ScriptFacing;
    }
    ApplyGravityAndLimits();
    // The run animation without footsteps.
    if (OnGround && Velocity.X != 0.0f) RunFrameTimer += static_cast<float>(ms);
    if (RunFrameTimer > 71.0f) {
        RunFrameTimer = 0.0f;
        if (++RunFrame > 7) RunFrame = 0;
    }
}

// ---- Jumps --------------------------------------------------------------------------------------

bool Player::Jumps() {
    // J1. No jump in the frames after dropping through a one-way platform.
    if (DropThroughB > 0) return true;
    const bool pressed = InputState::JumpPressed();
    const bool wall = WallLeft || WallRight;
    // J2. Ground jump; the grace time is not used up.
    if (pressed && CoyoteTimer > 0.0f && !Boosting) {
        GroundJump();
        return true;
    }
    // J3. Wall jump; between two walls the right one wins.
    if (pressed && !OnGround && !Boosting && wall && !Climbing) WallJump();
    // J4. Release cut.
    if (InputState::JumpReleased() && JumpCutLock < 1 && WallJumpLock < 16) {
        if (Velocity.Y < -16.0f) Velocity.Y = -16.0f;
        JetFrames = 0;
    }
    // J5. Double jump.
    if (!OnGround && !wall && !Climbing && JumpAbility == 1 && !DoubleJumpUsed && WallJumpLock < 30 && pressed) {
        Velocity.Y = -20.0f;
        DoubleJumpUsed = true;
        ActivityTimer = 250;
        JetFrames = 10;
        Boosting = true;
    }
    // J6. Hover start.
    if (!OnGround && !wall && !Climbing && JumpAbility == 2 && HoverFuel > 0.0f && !Boosting && WallJumpLock < 30 &&
        pressed) {
        Climbing = false;
        Velocity.Y = -14.0f;
        HoverFuel -= 10.0f;
        Boosting = true;
        ActivityTimer = 0;
    }
    // J7. Ladder jump.
    if (Climbing && pressed) LadderJump();
    // J8. Hover hold; a held frame that empties the tank refills it.
    if (!OnGround && !wall && JumpAbility == 2 && HoverFuel > 0.0f && Boosting && InputState::JumpHeld()) {
        Climbing = false;
        Velocity.Y = -14.0f;
        HoverFuel -= 140.0f;
        ActivityTimer = 250;
        JetFrames = 5;
        if (HoverFuel <= 0.0f) HoverFuel = 5000.0f;
    }
    return true;
}

void Player::GroundJump() {
    FallTerm = 8.5f;
    Velocity.Y = PowerUpTimer > 0 ? -22.0f : -21.0f;
    ActivityTimer = 250;
    MainGame::PlaySound(cue::CuePlayerJump, Position);
}

void Player::WallJump() {
    MainGame::PlaySound(cue::CuePlayerJump, Position);
    WallJumpLock = 30;
    WallClingLeft = 0;
    WallClingRight = 0;
    if (WallLeft) {
        Velocity = {10.0f, -20.0f};
        Facing = 1;
    }
    if (WallRight) {
        Velocity = {-10.0f, -20.0f};
        Facing = -1;
    }
}

void Player::LadderJump() {
    fw::Log::Line(log::LogPlayerLadderJump);
    Climbing = false;
    FallTerm = 8.5f;
    Velocity.Y = PowerUpTimer > 0 ? -22.0f : -20.0f;
    ActivityTimer = 250;
    MainGame::PlaySound(cue::CuePlayerJump, Position);
    // Down held drops off the ladder with a small hop, and Down no longer grabs it.
    if (InputState::DownHeld()) {
        LadderDropLatch = true;
        Velocity.Y = -5.0f;
    }
}

}  // namespace game
