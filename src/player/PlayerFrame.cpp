// The player's frame: the steps every frame runs, then the state of the frame (dying, held by a
// script, a scripted walk, arriving, shocked, captured, a pose, a hazard, teleporting) or free control.

#include <algorithm>

#include "combat/ImpactEffect.h"
#include "combat/Particle.h"
#include "fw/Cue.h"
#include "level/KindNames.h"
#include "level/Level.h"
#include "player/ChargeGun.h"
#include "player/Player.h"
#include "player/WeaponSelector.h"
#include "shell/CueNames.h"
#include "shell/InputState.h"
#include "shell/LevelNames.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"
#include "shell/TextNames.h"
#include "ui/Hud.h"

namespace game {

void Player::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    // 1 and 2. Look up and down, and the hold time that allows it.
    LookUpAndDown(ms);
    // 3. Power-up.
    StepPowerUp(ms);
    // 4. Trail.
    StepTrail(ms);
    // 5. Timers and flags.
    StepTimersAndFlags(ms);
    // 6. Weapon wheel.
    StepWeaponWheel();
    // 7. The one-way platform's drop-through counters.
    if (DropThrough > 0) --DropThrough;
    if (DropThroughB > 0) --DropThroughB;
    // 8. Looping cues, by the flags of the previous frame.
    StepLoopingCues();
    // 9. Beacon animation.
    StepBeaconAnimation(ms);
    // 10. The state of this frame.
    RunStateOfFrame(ms, gameTime);
    SharedTail(ms);
}

void Player::LookUpAndDown(int ms) {
    // Look up and down after holding the direction for two seconds.
    if (InputState::DownHeld() && LookHoldTimer > 2000)
        CameraOffsetTarget.Y = std::min(CameraOffsetTarget.Y + 12.0f, 256.0f);
    if (InputState::UpHeld() && LookHoldTimer > 2000)
        CameraOffsetTarget.Y = std::max(CameraOffsetTarget.Y - 12.0f, -256.0f);
    if (CameraOffsetTarget.Y != 0.0f) {
        CameraOffsetTarget.Y -= std::clamp(0.7f * CameraOffsetTarget.Y, -8.0f, 8.0f);
        if (CameraOffsetTarget.Y > -1.0f && CameraOffsetTarget.Y < 1.0f) CameraOffsetTarget.Y = 0.0f;
    }
    // The hold time counts while Up or Down is held and starts again with Left or Right.
    if (InputState::UpHeld() || InputState::DownHeld()) LookHoldTimer += ms;
    if (InputState::LeftHeld() || InputState::RightHeld()) LookHoldTimer = 0;
}

void Player::EndPowerUp() {
    PowerUpTimer = 0;
    AfterimageTimer = 0.0f;
    AfterimageIndex = 0;
    Afterimages.clear();
}

void Player::StepPowerUp(int ms) {
    if (PowerUpTimer <= 0) return;
    PowerUpTimer += ms;
    if (PowerUpTimer > 10500) EndPowerUp();
    AfterimageTimer += static_cast<float>(ms);
    if (AfterimageTimer > 60.0f) {
        const fw::Vector2 centre = Position + fw::Vector2(32.0f, 32.0f);
        if (Afterimages.empty()) {
            Afterimages.push_back(centre);
        } else if (Afterimages.front() != Position) {
            Afterimages.insert(Afterimages.begin(), centre);
            if (Afterimages.size() > 5) Afterimages.pop_back();
        }
        AfterimageTimer = 0.0f;
        if (++AfterimageIndex > 5) AfterimageIndex = 0;
    }
    // The power-up lasts as long as its song.
    const auto& loop = MainGame::LoopingCue;
    if (!loop || !loop->IsPlaying()) EndPowerUp();
}

void Player::StepTrail(int ms) {
    if (TrailOn != 1 || Trail.size() >= 10000) return;
    TrailTimer += ms;
    if (TrailTimer > 90) {
        TrailTimer = 0;
        if (Trail.empty() || Trail.back() != Position) Trail.push_back(Position);
    }
}

void Player::StepTimersAndFlags(int ms) {
    if (SkidCueCooldown > 0) SkidCueCooldown -= ms;
    if (ShootPose > 0) ShootPose -= ms;
    if (DownNotHeld()) LadderDropLatch = false;
    if (AlarmFrames > 0) {
        --AlarmFrames;
        if (AlarmFrames == 30 || AlarmFrames == 60 || AlarmFrames == 90)
            MainGame::TintCounter1 = 120;
        else if (AlarmFrames == 50)
            MainGame::PlaySound(cue::CuePlayerAlarm, Position);
    }
    if (JumpCutLock > 0) JumpCutLock -= ms;
    if (!ChargeAllowed && ChargeGun) ChargeGun->CancelCharge();
    // No idle animation in the levels of the effect pass.
    if (MainGame::EffectPassMode > 0) ActivityTimer = 250;
}

void Player::StepWeaponWheel() {
    const auto& selector = MainGame::WeaponSelectorInstance;
    if (!MainGame::BossDefeatFlag && InputState::RightShoulderPressed() && Weapons.size() > 1 && !DialogueOpen()) {
        if (selector && !selector->IsOpen) {
            MainGame::PlaySound(cue::CuePlayerWheel, Position);
            PauseIfPlaying(HoverCue);
            PauseIfPlaying(WallSlideCue);
            PauseIfPlaying(MainGame::LoopingCue);
        }
        if (selector) selector->IsOpen = true;
        ActivityTimer = 250;
        WeaponShowFrames = 250;
    } else if (selector) {
        selector->IsOpen = false;
    }
}

void Player::StepLoopingCues() {
    if (!Boosting && JetFrames < 2)
        PauseIfPlaying(HoverCue);
    else
        ResumeIfPaused(HoverCue);
    if (Boosting && JetFrames < 1) {
        Boosting = false;
        PauseIfPlaying(HoverCue);
    }
    if ((!WallLeft && !WallRight) || Climbing)
        PauseIfPlaying(WallSlideCue);
    else
        ResumeIfPaused(WallSlideCue);
}

void Player::StepBeaconAnimation(int ms) {
    BeaconFrameTimer += static_cast<float>(ms);
    if (BeaconFrameTimer > 41.0f) {
        BeaconFrameTimer = 0.0f;
        if (++BeaconFrame > 6) BeaconFrame = 0;
    }
}

// ---- The state of the frame --------------------------------------------------------------------

void Player::RunStateOfFrame(int ms, const fw::GameTime& gameTime) {
    const float fms = static_cast<float>(ms);
    if (DeathTimer > 0.0f) {
        DyingStep(fms);
    } else if (Scripted || InMenu) {
        // Held by a script or a menu: nothing of the player moves.
    } else if (StepCount != 0) {
        ScriptedStep();
    } else if (Warping) {
        WarpStep();
    } else if (RespawnTimer > 0.0f) {
        ArrivalStep(fms);
    } else if (ShockTimer > 0.0f) {
        ResetAbilities();
        ShockTimer -= fms;
    } else if (RewardTimer > 0.0f) {
        CaptureStep(fms);
    } else if (ShopTimer > 0.0f) {
        ItemPoseStep(fms);
    } else if (HazardTimer > 0.0f) {
        HazardStep(fms);
    } else if (PoseTimer > 0.0f) {
        LeverPoseStep(fms);
    } else if (TeleportTimer > 0.0f) {
        TeleportStep();
    } else if (BubbleOpen()) {
        // The player freezes while a speech bubble is shown.
    } else {
        FreeControl(ms, gameTime);
    }
}

void Player::MarkLevelForReload() {
    if (MainGame::DevelopmentFlag && MainGame::CurrentLevel)
        MainGame::CurrentLevel->Name = levelname::LevelNameDeathMarker;
}

void Player::DyingStep(float fms) {
    DeathTimer -= fms;
    if (DeathTimer <= 0.0f)
        Respawn();
    else if (DeathTimer < 300.0f && !MainGame::SwitchPending && Lives < 1)
        SaveGameOverSlot();
}

void Player::SaveGameOverSlot() {
    MainGame::EndingCounter = 1;
    Invulnerable = 1;
    if (MainGame::ProgressRecordInstance) MainGame::ProgressRecordInstance->CheckpointMarker = ProgressCheckpointMark;
    // The slot keeps the lives a game over grants, as the respawn's own game over saves it;
    // a slot saved with none would be continued from the title with a life below zero.
    const int lives = Lives;
    Lives = GameOverLives;
    MainGame::SaveProgress();
    Lives = lives;
}

void Player::ScriptedStep() {
    if (StepCount == 63 || StepCount == -63) MainGame::PlaySound(cue::CuePlayerStep, CameraPosition());
    if (StepCount > 0) {
        Position.Y -= 1.0f;
        --StepCount;
    } else {
        Position.Y += 1.0f;
        ++StepCount;
    }
}

void Player::WarpStep() {
    // The column first, then up (out of the level) or down (onto the floor).
    const fw::Vector2 t = WarpTarget;
    if (Trunc(t.X) != Trunc(Position.X)) {
        Position.X += Trunc(t.X) < Trunc(Position.X) ? -1.0f : 1.0f;
        if (Trunc(Position.X) == Trunc(t.X)) MainGame::PlaySound(cue::CuePlayerWarpArrive, Position);
    } else if (t.Y <= Position.Y) {
        Position.Y -= 20.0f;
        if (Position.Y <= t.Y) {
            Position.Y = t.Y;
            MainGame::SwitchPending = true;
        }
    } else {
        Position.Y += 20.0f;
        ResumeIfPaused(MainGame::PlayerLoopCue);
        if (Position.Y >= t.Y) {
            Position.Y = t.Y;
            MainGame::PlaySound(cue::CuePlayerWarpLand, Position);
            PauseIfPlaying(MainGame::PlayerLoopCue);
            Warping = false;
        }
    }
}

void Player::ArrivalStep(float fms) {
    if (RespawnTimer == 1001.0f) MainGame::PlaySound(cue::CuePlayerRespawn, CameraPosition());
    RespawnTimer -= fms;
    if (RespawnTimer <= 0.0f && Lives == 0 && MainGame::HudInstance)
        MainGame::HudInstance->ShowNotification(text::TextLastLife, fw::Color(255, 0, 0));
}

void Player::CaptureStep(float fms) {
    ResetAbilities();
    RewardTimer -= fms;
    if (RewardTimer <= 0.0f) {
        Respawn();
        MarkLevelForReload();
    }
    // On the capture slide the captured player is carried off the screen to the left.
    if (MainGame::CurrentLevel && MainGame::CurrentLevel->Name == levelname::LevelNameCaptureSlide &&
        Position.X > -56.0f)
        Position.X -= 8.0f;
}

void Player::ItemPoseStep(float fms) {
    ActivityTimer = 0;
    WeaponShowFrames = 0;
    ShopTimer += fms;
    if (ShopTimer > 3000.0f) {
        ShopTimer = 0.0f;
        Velocity = {0.0f, 0.0f};
    }
}

void Player::HazardStep(float fms) {
    ResetAbilities();
    SpawnHazardCrumble();
    HazardTimer -= fms;
    if (HazardTimer <= 0.0f) {
        HazardTimer = 0.0f;
        Respawn();
        MarkLevelForReload();
    }
}

void Player::SpawnHazardCrumble() {
    // The body crumbles into dust that drifts away from the facing; the draws come first even
    // when no dust is made.
    fw::Random& r = MainGame::SharedRandom;
    const float vy0 = -static_cast<float>(r.Next(10, 30)) / 10.0f;
    const float drift = static_cast<float>(r.Next(10, 20)) / 10.0f;
    const fw::Vector2 v0(Facing == 1 ? -drift : drift, vy0);
    const int grey = r.Next(100, 200);
    if (HazardTimer > 400.0f) {
        for (int i = 0; i < 4; ++i) {
            const fw::Vector2 at = Position + fw::Vector2(16.0f * static_cast<float>(i), (HazardTimer - 450.0f) / 7.0f);
            const int jx = r.Next(0, 12);
            const int jy = r.Next(0, 12);
            const int w = r.Next(1, 3);
            const int h = r.Next(1, 3);
            const int life = r.Next(222, 255);
            MainGame::Particles.push_back(std::make_shared<Particle>(
                at + fw::Vector2(static_cast<float>(jx), static_cast<float>(jy)), v0, w, h, static_cast<float>(life),
                fw::Color::FromInts(grey, grey, grey), 1, kind::KindParticleFleck, 71.0456f, 1));
        }
    }
}

void Player::LeverPoseStep(float fms) {
    PoseTimer += fms;
    if (PoseTimer > 80.0f) {
        PoseTimer = 1.0f;
        if (++PoseFrame > 4) {
            PoseTimer = 0.0f;
            PoseFrame = 0;
        }
    }
}

void Player::TeleportStep() {
    TeleportTimer = 1.0f;
    ++TeleportTicks;
    fw::Random& r = MainGame::SharedRandom;
    const int sx = r.Next(0, 64);
    const int sy = r.Next(0, 64);
    const int life = r.Next(222, 255);
    const int rate = r.Next(4, 10);
    MainGame::Particles.push_back(std::make_shared<Particle>(
        Position + fw::Vector2(static_cast<float>(sx), static_cast<float>(sy)), fw::Vector2(0.0f, -1.0f), 1, 1,
        static_cast<float>(life), fw::Color::White(), 1, kind::KindParticleSparkle, 70.6456f, rate));
    if (TeleportTicks <= 11) return;
    if (TeleportPhase == 1) {
        // Vanished: the player stands at the beacon and appears there.
        TeleportPhase = 2;
        Position = BeaconPosition;
        TeleportTicks = 0;
        MainGame::TimedEffects.push_back(std::make_shared<ImpactEffect>(BeaconPosition + fw::Vector2(32.0f, 32.0f)));
    } else {
        // Appeared: the teleport ends and the beacon stays.
        TeleportPhase = 0;
        TeleportTimer = 0.0f;
        TeleportTicks = 0;
        BeaconFrame = 0;
        BeaconPlaced = true;
    }
}

// ---- Free control -------------------------------------------------------------------------------

void Player::FreeControl(int ms, const fw::GameTime& gameTime) {
    // F1. Camera look-ahead.
    StepCameraLookAhead();
    // F2. Invulnerability: a hit's 120 ticks end at 50.
    StepInvulnerability();
    const bool dialogue = DialogueOpen();
    // F3 and F4. A dialogue walks the player to his stand point; otherwise he moves as the input says.
    if (dialogue)
        DialogueWalk(ms);
    else
        Movement(ms);
    CollisionPhase(ms);
    if (!dialogue) {
        if (Jumps()) Actions(ms);
    }
    ClosingChecks(gameTime);
}

void Player::StepCameraLookAhead() {
    CameraOffset = CameraOffset + (CameraOffsetTarget - CameraOffset) * 0.08f;
    float& lx = CameraOffsetTarget.X;
    if (Velocity.X > 1.0f) {
        lx = std::min(lx + 5.0f, 250.0f);
    } else if (Velocity.X < -1.0f) {
        lx = std::max(lx - 5.0f, -250.0f);
    } else if ((Facing == 1 && lx < 0.0f) || (Facing != 1 && lx > 0.0f) || (lx != 0.0f && ActivityTimer <= 0)) {
        lx -= std::clamp(0.7f * lx, -2.0f, 2.0f);
        if (lx > -1.0f && lx < 1.0f) lx = 0.0f;
    }
}

void Player::StepInvulnerability() {
    if (Invulnerable > 0) {
        --Invulnerable;
        if (Invulnerable == 50) Invulnerable = 0;
    }
}

}  // namespace game
