// The player's frame: the steps every frame runs, then the state of the frame (dying, held by a
// script, a scripted walk, arriving, shocked, captured, a pose, a hazard, teleporting) or free control.

#include <algorithm>

#include "combat/ImpactEffect.h"
#include "combat/Particle.h"
#include "dialogue/DialogueQuery.h"
#include "fw/Cue.h"
#include "level/Level.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/TextNames.h"
#include "player/ChargeGun.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "player/WeaponSelector.h"
#include "progress/ProgressRecord.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "shared/Notices.h"
#include "shared/RoomRulesHere.h"

namespace game {

namespace tune = playertuning;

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
    // Look up and down after holding the direction for two seconds; letting go eases back.
    float& ly = CameraOffsetTarget.Y;
    if (InputState::DownHeld() && LookHoldTimer > tune::LookHoldMs) ly = std::min(ly + tune::LookStep, tune::LookMax);
    if (InputState::UpHeld() && LookHoldTimer > tune::LookHoldMs) ly = std::max(ly - tune::LookStep, -tune::LookMax);
    if (ly != 0.0f) {
        ly -= std::clamp(tune::LookReturn * ly, -tune::LookReturnMax, tune::LookReturnMax);
        if (ly > -tune::OffsetRest && ly < tune::OffsetRest) ly = 0.0f;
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
    if (PowerUpTimer > tune::PowerUpMs) EndPowerUp();
    AfterimageTimer += static_cast<float>(ms);
    if (AfterimageTimer > tune::AfterimageStepMs) {
        const fw::Vector2 centre = Position + fw::Vector2(tune::BodyHalf, tune::BodyHalf);
        if (Afterimages.empty()) {
            Afterimages.push_back(centre);
        } else if (Afterimages.front() != Position) {
            Afterimages.insert(Afterimages.begin(), centre);
            if (Afterimages.size() > tune::AfterimageCount) Afterimages.pop_back();
        }
        AfterimageTimer = 0.0f;
        if (++AfterimageIndex > tune::PowerUpLastColour) AfterimageIndex = 0;
    }
    // The power-up lasts as long as its song.
    const auto& loop = GameState::LoopingCue;
    if (!loop || !loop->IsPlaying()) EndPowerUp();
}

void Player::StepTrail(int ms) {
    if (TrailOn != 1 || Trail.size() >= tune::TrailMaxPoints) return;
    TrailTimer += ms;
    if (TrailTimer > tune::TrailStepMs) {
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
        // Three red flashes, the alarm cue between them.
        if (AlarmFrames == 30 || AlarmFrames == 60 || AlarmFrames == 90)
            GameState::TintCounter1 = tune::AlarmTintAlpha;
        else if (AlarmFrames == tune::AlarmCueFrame)
            GameState::PlaySound(cue::CuePlayerAlarm, Position);
    }
    if (JumpCutLock > 0) JumpCutLock -= ms;
    if (!ChargeAllowed && ChargeGun) ChargeGun->CancelCharge();
    // No idle animation in the levels of the effect pass.
    if (GameState::EffectPassMode > 0) ActivityTimer = tune::ActivityHoldFrames;
}

void Player::StepWeaponWheel() {
    const auto& selector = GameState::WeaponSelectorInstance;
    if (!GameState::BossDefeatFlag && InputState::RightShoulderPressed() && Weapons.size() > 1 &&
        !query::DialogueOpen()) {
        if (selector && !selector->IsOpen) {
            GameState::PlaySound(cue::CuePlayerWheel, Position);
            PauseIfPlaying(HoverCue);
            PauseIfPlaying(WallSlideCue);
            PauseIfPlaying(GameState::LoopingCue);
        }
        if (selector) selector->IsOpen = true;
        ActivityTimer = tune::ActivityHoldFrames;
        WeaponShowFrames = tune::WheelShowFrames;
    } else if (selector) {
        selector->IsOpen = false;
    }
}

void Player::StepLoopingCues() {
    if (!Boosting && JetFrames < tune::HoverCueJetFrames)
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

void Player::StepBeaconAnimation(int ms) { Advance(Beacon, tune::BeaconSteps, static_cast<float>(ms)); }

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
    } else if (query::SpeechBubbleOpen()) {
        // The player freezes while a speech bubble is shown.
    } else {
        FreeControl(ms, gameTime);
    }
}

void Player::MarkLevelForReload() {
    if (GameState::DevelopmentFlag && GameState::CurrentLevel) GameState::CurrentLevel->MarkForReload();
}

void Player::StayAfterFailedLoad() {
    if (Warping) {
        Position = WarpOrigin;
        Warping = false;
    }
    Velocity = {0.0f, 0.0f};
    PushVelocity = {0.0f, 0.0f};
}

void Player::DyingStep(float fms) {
    DeathTimer -= fms;
    if (DeathTimer <= 0.0f)
        Respawn();
    else if (DeathTimer < tune::GameOverSaveMs && !GameState::SwitchPending && Lives < 1)
        SaveGameOverSlot();
}

void Player::SaveGameOverSlot() {
    GameState::EndingCounter = 1;
    Invulnerable = 1;
    if (GameState::ProgressRecordInstance) GameState::ProgressRecordInstance->CheckpointMarker = ProgressCheckpointMark;
    // The slot keeps the lives a game over grants, as the respawn's own game over saves it;
    // a slot saved with none would be continued from the title with a life below zero.
    const int lives = Lives;
    Lives = GameOverLives;
    GameState::SaveProgress();
    Lives = lives;
}

void Player::ScriptedStep() {
    // One unit a frame, up while the count is positive and down while it is negative.
    if (StepCount == tune::StepCueCount || StepCount == -tune::StepCueCount)
        GameState::PlaySound(cue::CuePlayerStep, query::CameraPosition());
    if (StepCount > 0) {
        Position.Y -= tune::ScriptedStepSize;
        --StepCount;
    } else {
        Position.Y += tune::ScriptedStepSize;
        ++StepCount;
    }
}

void Player::WarpStep() {
    // The column first, then up (out of the level) or down (onto the floor).
    const fw::Vector2 t = WarpTarget;
    if (fw::Trunc(t.X) != fw::Trunc(Position.X)) {
        Position.X += fw::Trunc(t.X) < fw::Trunc(Position.X) ? -tune::WarpWalkStep : tune::WarpWalkStep;
        if (fw::Trunc(Position.X) == fw::Trunc(t.X)) GameState::PlaySound(cue::CuePlayerWarpArrive, Position);
    } else if (t.Y <= Position.Y) {
        Position.Y -= tune::WarpLiftStep;
        if (Position.Y <= t.Y) {
            Position.Y = t.Y;
            GameState::SwitchPending = true;
        }
    } else {
        Position.Y += tune::WarpLiftStep;
        ResumeIfPaused(GameState::PlayerLoopCue);
        if (Position.Y >= t.Y) {
            Position.Y = t.Y;
            GameState::PlaySound(cue::CuePlayerWarpLand, Position);
            PauseIfPlaying(GameState::PlayerLoopCue);
            Warping = false;
        }
    }
}

void Player::ArrivalStep(float fms) {
    if (RespawnTimer == tune::RespawnArrivalMs) GameState::PlaySound(cue::CuePlayerRespawn, query::CameraPosition());
    RespawnTimer -= fms;
    Notices* notices = Notices::Current();
    if (RespawnTimer <= 0.0f && Lives == 0 && notices)
        notices->ShowNotification(text::TextLastLife, tune::LastLifeColour);
}

void Player::CaptureStep(float fms) {
    ResetAbilities();
    RewardTimer -= fms;
    if (RewardTimer <= 0.0f) Respawn();
    if (RoomRulesHere<Rules>().CaptureCarriesOff && Position.X > tune::CaptureCarryEndX)
        Position.X -= tune::CaptureCarryStep;
}

void Player::ItemPoseStep(float fms) {
    ActivityTimer = 0;
    WeaponShowFrames = 0;
    ShopTimer += fms;
    if (ShopTimer > tune::ItemPoseMs) {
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
    }
}

void Player::SpawnHazardCrumble() {
    // The body crumbles into dust that drifts away from the facing, until the last 400 ms; the
    // recipe's first draws are taken in every frame of the hazard.
    fw::Random& r = GameState::SharedRandom;
    const float vy0 =
        -static_cast<float>(r.Next(tune::CrumbleRiseTenths.Low, tune::CrumbleRiseTenths.High)) / tune::TenthsPerUnit;
    const float drift =
        static_cast<float>(r.Next(tune::CrumbleDriftTenths.Low, tune::CrumbleDriftTenths.High)) / tune::TenthsPerUnit;
    const fw::Vector2 v0(Facing == 1 ? -drift : drift, vy0);
    const int grey = r.Next(tune::CrumbleGrey.Low, tune::CrumbleGrey.High);
    if (HazardTimer > tune::HazardCrumbleEndsMs) {
        const float fall = (HazardTimer - tune::CrumbleFallStartMs) / tune::CrumbleFallMsPerUnit;
        for (int i = 0; i < tune::CrumbleFlecks; ++i) {
            const fw::Vector2 at = Position + fw::Vector2(tune::CrumbleFleckSpacing * static_cast<float>(i), fall);
            const int jx = r.Next(tune::CrumbleJitter.Low, tune::CrumbleJitter.High);
            const int jy = r.Next(tune::CrumbleJitter.Low, tune::CrumbleJitter.High);
            const int w = r.Next(tune::CrumbleFleckSize.Low, tune::CrumbleFleckSize.High);
            const int h = r.Next(tune::CrumbleFleckSize.Low, tune::CrumbleFleckSize.High);
            const int life = r.Next(tune::FleckLife.Low, tune::FleckLife.High);
            GameState::Particles.push_back(
                std::make_shared<Particle>(at + fw::Vector2(static_cast<float>(jx), static_cast<float>(jy)), v0, w, h,
                                           static_cast<float>(life), fw::Color::FromInts(grey, grey, grey), 1,
                                           kind::KindParticleFleck, tune::CrumbleDepth, tune::CrumbleRate));
        }
    }
}

void Player::LeverPoseStep(float fms) {
    PoseTimer += fms;
    if (PoseTimer > tune::PoseFrameMs) {
        PoseTimer = 1.0f;
        if (++PoseFrame > tune::PoseLastFrame) {
            PoseTimer = 0.0f;
            PoseFrame = 0;
        }
    }
}

void Player::TeleportStep() {
    TeleportTimer = 1.0f;
    ++TeleportTicks;
    // One rising sparkle a frame somewhere over the body.
    fw::Random& r = GameState::SharedRandom;
    const int sx = r.Next(tune::SparkleSpot.Low, tune::SparkleSpot.High);
    const int sy = r.Next(tune::SparkleSpot.Low, tune::SparkleSpot.High);
    const int life = r.Next(tune::FleckLife.Low, tune::FleckLife.High);
    const int rate = r.Next(tune::SparkleRate.Low, tune::SparkleRate.High);
    GameState::Particles.push_back(std::make_shared<Particle>(
        Position + fw::Vector2(static_cast<float>(sx), static_cast<float>(sy)), fw::Vector2(0.0f, -tune::SparkleRise),
        1, 1, static_cast<float>(life), fw::Color::White(), 1, kind::KindParticleSparkle, tune::SparkleDepth, rate));
    if (TeleportTicks <= tune::TeleportPhaseTicks) return;
    if (TeleportPhase == 1) {
        // Vanished: the player stands at the beacon and appears there.
        TeleportPhase = 2;
        Position = BeaconPosition;
        TeleportTicks = 0;
        GameState::TimedEffects.push_back(
            std::make_shared<ImpactEffect>(BeaconPosition + fw::Vector2(tune::BodyHalf, tune::BodyHalf)));
    } else {
        // Appeared: the teleport ends and the beacon stays.
        TeleportPhase = 0;
        TeleportTimer = 0.0f;
        TeleportTicks = 0;
        Show(Beacon, 0);
        BeaconPlaced = true;
    }
}

// ---- Free control -------------------------------------------------------------------------------

void Player::FreeControl(int ms, const fw::GameTime& gameTime) {
    // The camera's look-ahead eases towards its target.
    StepCameraLookAhead();
    // A hit's invulnerability counts down, ending early at its threshold.
    StepInvulnerability();
    const bool dialogue = query::DialogueOpen();
    // A dialogue walks the player to his stand point; otherwise he moves as the input says.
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
    CameraOffset = CameraOffset + (CameraOffsetTarget - CameraOffset) * tune::LookAheadEase;
    // A run pushes the look-ahead; it eases back when it points behind the player, or once he rests.
    float& lx = CameraOffsetTarget.X;
    if (Velocity.X > tune::LookAheadRunSpeed) {
        lx = std::min(lx + tune::LookAheadStep, tune::LookAheadMax);
    } else if (Velocity.X < -tune::LookAheadRunSpeed) {
        lx = std::max(lx - tune::LookAheadStep, -tune::LookAheadMax);
    } else if ((Facing == 1 && lx < 0.0f) || (Facing != 1 && lx > 0.0f) || (lx != 0.0f && ActivityTimer <= 0)) {
        lx -= std::clamp(tune::LookReturn * lx, -tune::LookAheadReturnMax, tune::LookAheadReturnMax);
        if (lx > -tune::OffsetRest && lx < tune::OffsetRest) lx = 0.0f;
    }
}

void Player::StepInvulnerability() {
    if (Invulnerable > 0) {
        --Invulnerable;
        if (Invulnerable == tune::InvulnerableEndsAt) Invulnerable = 0;
    }
}

}  // namespace game
