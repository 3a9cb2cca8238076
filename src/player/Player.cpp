#include "player/Player.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "combat/ImpactEffect.h"
#include "combat/Particle.h"
#include "combat/Pickup.h"
#include "combat/TumblingDebris.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueScripts.h"
#include "dialogue/SpeechBubble.h"
#include "enemies/Enemy.h"
#include "enemies/foes1/BounceFoe.h"
#include "fw/ContentManager.h"
#include "fw/Cue.h"
#include "fw/Log.h"
#include "fw/SoundBank.h"
#include "fw/SpriteBatch.h"
#include "level/CollisionGrid.h"
#include "level/CollisionValues.h"
#include "level/KindNames.h"
#include "level/Level.h"
#include "level/SceneryProp.h"
#include "objects/LevelObject.h"
#include "objects/features/GeneratedObject.h"
#include "objects/features/ObjectGenerator.h"
#include "objects/features/RideableVehicle.h"
#include "objects/structures/CameraZone.h"
#include "objects/structures/FadingCover.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LevelExitZone.h"
#include "player/AutoGun.h"
#include "player/BeamGun.h"
#include "player/BombGun.h"
#include "player/ChargeGun.h"
#include "player/ClusterGun.h"
#include "player/GrenadeLauncher.h"
#include "player/HeavyGun.h"
#include "player/MissileGun.h"
#include "player/PlayerBomb.h"
#include "player/ScatterGun.h"
#include "player/SpreadGun.h"
#include "player/TripleShotGun.h"
#include "player/WeaponSelector.h"
#include "shell/Achievements.h"
#include "shell/AssetNames.h"
#include "shell/Camera.h"
#include "shell/CueNames.h"
#include "shell/InputState.h"
#include "shell/LevelNames.h"
#include "shell/LogNames.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"
#include "shell/TextNames.h"
#include "ui/Hud.h"

namespace game {

namespace {

template <class T>
bool IsWeapon(const Weapon* weapon) {
    return dynamic_cast<const T*>(weapon) != nullptr;
}

constexpr float Cell = 64.0f;

int Trunc(float v) { return static_cast<int>(v); }

bool DialogueOpen() {
    const auto& box = MainGame::DialogueBoxInstance;
    return box && !box->Lines.empty();
}

bool BubbleOpen() {
    const auto& bubble = MainGame::SpeechBubbleInstance;
    return bubble && !bubble->Lines.empty();
}

// The not-held queries answer whenever the direction is not held, not only on its release.
bool UpNotHeld() { return InputState::UpReleased(); }
bool DownNotHeld() { return InputState::DownReleased(); }
bool LeftNotHeld() { return InputState::LeftReleased(); }
bool RightNotHeld() { return InputState::RightReleased(); }

fw::Vector2 CameraPosition() {
    return MainGame::CameraInstance ? MainGame::CameraInstance->Position : fw::Vector2(0.0f, 0.0f);
}

void PauseIfPlaying(const std::shared_ptr<fw::Cue>& cue) {
    if (cue && cue->IsPlaying()) cue->Pause();
}

void ResumeIfPaused(const std::shared_ptr<fw::Cue>& cue) {
    if (cue && cue->IsPaused()) cue->Resume();
}

std::shared_ptr<fw::Texture2D> Load(const char* asset) {
    return MainGame::Content ? MainGame::Content->LoadTexture(asset) : nullptr;
}

}  // namespace

Player::Player() {
    FlameSheet = Load(asset::AssetPlayerFlame);
    ShockSheet = Load(asset::AssetPlayerShock);
    BeaconSheet = Load(asset::AssetPlayerBeacon);
    ExtraTexture = Load(asset::AssetPlayerExtra);
    ItemIconSheet = Load(asset::AssetPlayerItemIcons);
    BodySheet = Load(asset::AssetPlayerBodyA);
    IdleSheet = Load(asset::AssetIdleSheetA);
    RespawnSheet = Load(asset::AssetPlayerRespawnA);
    TeleportSheet = Load(asset::AssetPlayerTeleportA);
    HazardSheet = Load(asset::AssetPlayerHazardA);
    RewardSheet = Load(asset::AssetPlayerRewardA);
    if (const auto bank = MainGame::SoundBank) {
        HoverCue = bank->GetCue(cue::CuePlayerHover);
        WallSlideCue = bank->GetCue(cue::CuePlayerWallSlide);
        for (const auto& c : {HoverCue, WallSlideCue}) {
            if (!c) continue;
            c->Play();
            c->Pause();
        }
    }
    if (!MainGame::DevelopmentFlag) {
        GiveAllWeapons();
        JumpAbility = 0;
    }
}

Player::~Player() = default;

fw::Rectangle Player::Bounds() const { return {Trunc(Position.X) + 8, Trunc(Position.Y), 48, 64}; }

void Player::ResetAbilities() {
    Dashing = false;
    DashDirection = 0;
    DashCounter = 0;
    HoverFuel = 5000.0f;
    JetFrames = 0;
    JetParticleTimer = 0.0f;
    FlameFrame = 0;
    FlameTimer = 0.0f;
    WeaponShowFrames = 0;
    if (ChargeGun) ChargeGun->CancelCharge();
    PauseIfPlaying(HoverCue);
    PauseIfPlaying(WallSlideCue);
}

void Player::SpawnDust(fw::Vector2 point, int rangeLow, int rangeHigh, bool wallSlide) {
    // The draws are taken in this order: grey, speed x, speed y, both sizes, life, depth.
    fw::Random& r = MainGame::SharedRandom;
    const int grey = r.Next(100, 255);
    const int vx = r.Next(rangeLow, rangeHigh);
    const int vy = wallSlide ? r.Next(-2, 0) : r.Next(-1, 0);
    const int w = r.Next(1, 5);
    const int h = r.Next(1, 5);
    const int life = r.Next(100, 200);
    const float depth = static_cast<float>(r.Next(21, 75)) + 0.03f;
    MainGame::Particles.push_back(std::make_shared<Particle>(
        point, fw::Vector2(static_cast<float>(vx), static_cast<float>(vy)), w, h, static_cast<float>(life),
        fw::Color::FromInts(grey, grey, grey), 1, kind::KindParticleFleck, depth, 20));
}

void Player::SpawnLandingDust() {
    MainGame::PlaySound(cue::CuePlayerLand, Position);
    for (int i = 0; i < 5; ++i) {
        const float x = Facing == 1 ? 28.0f : 36.0f;
        SpawnDust(Position + fw::Vector2(x, 56.0f + 4.0f * static_cast<float>(i)), -3, 3, false);
    }
}

void Player::LoadSpriteSet() {
    if (MainGame::Content == nullptr) return;
    const bool standard = MainGame::CharacterVariant;
    BodySheet = Load(standard ? asset::AssetPlayerBodyA : asset::AssetPlayerBodyB);
    IdleSheet = Load(standard ? asset::AssetIdleSheetA : asset::AssetIdleSheetB);
    RespawnSheet = Load(standard ? asset::AssetPlayerRespawnA : asset::AssetPlayerRespawnB);
    TeleportSheet = Load(standard ? asset::AssetPlayerTeleportA : asset::AssetPlayerTeleportB);
    HazardSheet = Load(standard ? asset::AssetPlayerHazardA : asset::AssetPlayerHazardB);
    RewardSheet = Load(standard ? asset::AssetPlayerRewardA : asset::AssetPlayerRewardB);
}

void Player::GiveAllWeapons() {
    HasDash = true;
    HasThrow = true;
    HasChargeShot = true;
    HasTeleport = true;
    Weapons.push_back(std::make_shared<ScatterGun>());
    Weapons.push_back(std::make_shared<AutoGun>());
    Weapons.push_back(std::make_shared<SpreadGun>());
    Weapons.push_back(std::make_shared<GrenadeLauncher>());
    Weapons.push_back(std::make_shared<MissileGun>());
    Weapons.push_back(std::make_shared<ClusterGun>());
    Weapons.push_back(std::make_shared<BombGun>());
    Weapons.push_back(std::make_shared<TripleShotGun>());
    Weapons.push_back(std::make_shared<HeavyGun>());
    Weapons.push_back(std::make_shared<BeamGun>());
    CurrentWeapon = Weapons.front();
    ChargeGun = std::make_shared<game::ChargeGun>();
    JumpAbility = 1;
    Health = 30;
    MaxHealth = 30;
    Energy = 30;
    MaxEnergy = 30;
    Throwables = 3;
    MaxThrowables = 3;
    Lives = 15;
}

// ---- The frame ----------------------------------------------------------------------------------

void Player::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    const float fms = static_cast<float>(ms);

    // 1. Look up and down after holding the direction for two seconds.
    if (InputState::DownHeld() && LookHoldTimer > 2000)
        CameraOffsetTarget.Y = std::min(CameraOffsetTarget.Y + 12.0f, 256.0f);
    if (InputState::UpHeld() && LookHoldTimer > 2000)
        CameraOffsetTarget.Y = std::max(CameraOffsetTarget.Y - 12.0f, -256.0f);
    if (CameraOffsetTarget.Y != 0.0f) {
        CameraOffsetTarget.Y -= std::clamp(0.7f * CameraOffsetTarget.Y, -8.0f, 8.0f);
        if (CameraOffsetTarget.Y > -1.0f && CameraOffsetTarget.Y < 1.0f) CameraOffsetTarget.Y = 0.0f;
    }
    // 2.
    if (InputState::UpHeld() || InputState::DownHeld()) LookHoldTimer += ms;
    if (InputState::LeftHeld() || InputState::RightHeld()) LookHoldTimer = 0;

    // 3. Power-up.
    if (PowerUpTimer > 0) {
        auto end = [this] {
            PowerUpTimer = 0;
            AfterimageTimer = 0.0f;
            AfterimageIndex = 0;
            Afterimages.clear();
        };
        PowerUpTimer += ms;
        if (PowerUpTimer > 10500) end();
        AfterimageTimer += fms;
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
        const auto& loop = MainGame::LoopingCue;
        if (!loop || !loop->IsPlaying()) end();
    }

    // 4. Trail.
    if (TrailOn == 1 && Trail.size() < 10000) {
        TrailTimer += ms;
        if (TrailTimer > 90) {
            TrailTimer = 0;
            if (Trail.empty() || Trail.back() != Position) Trail.push_back(Position);
        }
    }

    // 5. Timers and flags.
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
    if (MainGame::EffectPassMode > 0) ActivityTimer = 250;

    // 6. Weapon wheel.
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

    // 7.
    if (DropThrough > 0) --DropThrough;
    if (DropThroughB > 0) --DropThroughB;

    // 8. Looping cues, by the flags of the previous frame.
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

    // 9. Beacon animation.
    BeaconFrameTimer += fms;
    if (BeaconFrameTimer > 41.0f) {
        BeaconFrameTimer = 0.0f;
        if (++BeaconFrame > 6) BeaconFrame = 0;
    }

    // 10. The state of this frame.
    const bool shipped = MainGame::DevelopmentFlag;
    auto markDeath = [shipped] {
        if (shipped && MainGame::CurrentLevel) MainGame::CurrentLevel->Name = levelname::LevelNameDeathMarker;
    };
    if (DeathTimer > 0.0f) {
        DeathTimer -= fms;
        if (DeathTimer <= 0.0f) {
            Respawn();
        } else if (DeathTimer < 300.0f && !MainGame::SwitchPending && Lives < 1) {
            MainGame::EndingCounter = 1;
            Invulnerable = 1;
            if (MainGame::ProgressRecordInstance)
                MainGame::ProgressRecordInstance->CheckpointMarker = ProgressCheckpointMark;
            // The slot keeps the lives a game over grants, as the respawn's own game over saves it;
            // a slot saved with none would be continued from the title with a life below zero.
            const int lives = Lives;
            Lives = GameOverLives;
            MainGame::SaveProgress();
            Lives = lives;
        }
    } else if (Scripted || InMenu) {
    } else if (StepCount != 0) {
        if (StepCount == 63 || StepCount == -63) MainGame::PlaySound(cue::CuePlayerStep, CameraPosition());
        if (StepCount > 0) {
            Position.Y -= 1.0f;
            --StepCount;
        } else {
            Position.Y += 1.0f;
            ++StepCount;
        }
    } else if (Warping) {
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
    } else if (RespawnTimer > 0.0f) {
        if (RespawnTimer == 1001.0f) MainGame::PlaySound(cue::CuePlayerRespawn, CameraPosition());
        RespawnTimer -= fms;
        if (RespawnTimer <= 0.0f && Lives == 0 && MainGame::HudInstance)
            MainGame::HudInstance->ShowNotification(text::TextLastLife, fw::Color(255, 0, 0));
    } else if (ShockTimer > 0.0f) {
        ResetAbilities();
        ShockTimer -= fms;
    } else if (RewardTimer > 0.0f) {
        ResetAbilities();
        RewardTimer -= fms;
        if (RewardTimer <= 0.0f) {
            Respawn();
            markDeath();
        }
        if (MainGame::CurrentLevel && MainGame::CurrentLevel->Name == levelname::LevelNameCaptureSlide &&
            Position.X > -56.0f)
            Position.X -= 8.0f;
    } else if (ShopTimer > 0.0f) {
        ActivityTimer = 0;
        WeaponShowFrames = 0;
        ShopTimer += fms;
        if (ShopTimer > 3000.0f) {
            ShopTimer = 0.0f;
            Velocity = {0.0f, 0.0f};
        }
    } else if (HazardTimer > 0.0f) {
        ResetAbilities();
        // The body crumbles into dust that drifts away from the facing.
        fw::Random& r = MainGame::SharedRandom;
        const float vy0 = -static_cast<float>(r.Next(10, 30)) / 10.0f;
        const float drift = static_cast<float>(r.Next(10, 20)) / 10.0f;
        const fw::Vector2 v0(Facing == 1 ? -drift : drift, vy0);
        const int grey = r.Next(100, 200);
        if (HazardTimer > 400.0f) {
            for (int i = 0; i < 4; ++i) {
                const fw::Vector2 at =
                    Position + fw::Vector2(16.0f * static_cast<float>(i), (HazardTimer - 450.0f) / 7.0f);
                const int jx = r.Next(0, 12);
                const int jy = r.Next(0, 12);
                const int w = r.Next(1, 3);
                const int h = r.Next(1, 3);
                const int life = r.Next(222, 255);
                MainGame::Particles.push_back(
                    std::make_shared<Particle>(at + fw::Vector2(static_cast<float>(jx), static_cast<float>(jy)), v0, w,
                                               h, static_cast<float>(life), fw::Color::FromInts(grey, grey, grey), 1,
                                               kind::KindParticleFleck, 71.0456f, 1));
            }
        }
        HazardTimer -= fms;
        if (HazardTimer <= 0.0f) {
            HazardTimer = 0.0f;
            Respawn();
            markDeath();
        }
    } else if (PoseTimer > 0.0f) {
        PoseTimer += fms;
        if (PoseTimer > 80.0f) {
            PoseTimer = 1.0f;
            if (++PoseFrame > 4) {
                PoseTimer = 0.0f;
                PoseFrame = 0;
            }
        }
    } else if (TeleportTimer > 0.0f) {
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
        if (TeleportTicks > 11) {
            if (TeleportPhase == 1) {
                TeleportPhase = 2;
                Position = BeaconPosition;
                TeleportTicks = 0;
                MainGame::TimedEffects.push_back(
                    std::make_shared<ImpactEffect>(BeaconPosition + fw::Vector2(32.0f, 32.0f)));
            } else {
                TeleportPhase = 0;
                TeleportTimer = 0.0f;
                TeleportTicks = 0;
                BeaconFrame = 0;
                BeaconPlaced = true;
            }
        }
    } else if (BubbleOpen()) {
    } else {
        FreeControl(ms, gameTime);
    }
    SharedTail(ms);
}

void Player::FreeControl(int ms, const fw::GameTime& gameTime) {
    // F1. Camera look-ahead.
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
    // F2. Invulnerability: a hit's 120 ticks end at 50.
    if (Invulnerable > 0) {
        --Invulnerable;
        if (Invulnerable == 50) Invulnerable = 0;
    }
    const bool dialogue = DialogueOpen();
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

void Player::DialogueWalk(int ms) {
    ActivityTimer = 250;
    Velocity.X = Position.X > StandPoint.X ? -4.0f : 4.0f;
    if (std::fabs(Position.X - StandPoint.X) <= 3.0f) {
        Position.X = StandPoint.X;
        Velocity.X = 0.0f;
        RunFrame = 0;
        Facing = ScriptFacing;
    }
    const float a = 0.5f;
    if (!OnGround) {
        Velocity.Y += a;
        if (FallTerm < 8.5f) FallTerm += 0.4f;
    }
    Velocity.Y = std::min(Velocity.Y, 1.2f * MaxRunSpeed);
    FallTerm = std::min(FallTerm, 8.5f);
    if (-a < Velocity.Y && Velocity.Y < a) Velocity.Y = 0.0f;
    if (-a < Velocity.X && Velocity.X < a) Velocity.X = 0.0f;
    if (PushVelocity.X > 0.0f) PushVelocity.X -= 1.0f;
    if (PushVelocity.X < 0.0f) PushVelocity.X += 1.0f;
    if (PushVelocity.Y > 0.0f) PushVelocity.Y -= 1.0f;
    if (PushVelocity.Y < 0.0f) PushVelocity.Y += 1.0f;
    if (PushVelocity.Y >= -1.0f && PushVelocity.Y <= 1.0f) PushVelocity.Y = 0.0f;
    if (OnGround && Velocity.X != 0.0f) RunFrameTimer += static_cast<float>(ms);
    if (RunFrameTimer > 71.0f) {
        RunFrameTimer = 0.0f;
        if (++RunFrame > 7) RunFrame = 0;
    }
}

void Player::Movement(int ms) {
    const float fms = static_cast<float>(ms);
    // M1. A running dash owns the frame.
    if (Dashing) {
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
        return;
    }
    // M2. Dash start, 500 ms after the last one.
    if (DashCounter <= -500) {
        if (HasDash && MainGame::LevelTime > 100.0f && !Riding && InputState::ActionAPressed()) {
            DashDirection = Facing == 1 ? 1 : -1;
            MainGame::PlaySound(cue::CuePlayerDash, Position);
            Dashing = true;
            DashCounter = 11;
            DashSavedVelocity = Velocity;
        }
    } else {
        DashCounter -= ms;
    }
    // M3 with the frame counters (F5).
    if (WallJumpLock > 0) --WallJumpLock;
    const float a = 0.5f;
    if (WeaponShowFrames > 0) --WeaponShowFrames;
    if (RecoilTimer > 0) --RecoilTimer;
    if (ActivityTimer > 0 && WeaponShowFrames < 10) --ActivityTimer;
    // M4.
    if (OnGround || WallLeft || WallRight) HoverFuel = 5000.0f;
    // M5. Jet exhaust.
    if (JetFrames > 0) {
        --JetFrames;
        JetParticleTimer += fms;
        if (JetParticleTimer > 15.0f) {
            JetParticleTimer = 0.0f;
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
    }
    // M6. Run animation, flame and footsteps (F6).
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
    // M7. Run input.
    if (WallClingLeft >= 1) {
        Facing = -1;
        ActivityTimer = 250;
        if (Velocity.X > -MaxRunSpeed) Velocity.X = -MaxRunSpeed;
    } else if (WallClingRight >= 1) {
        Facing = 1;
        ActivityTimer = 250;
        if (Velocity.X < MaxRunSpeed) Velocity.X = MaxRunSpeed;
    } else {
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
        bool ran = false;
        if (Facing == 1 && right && WallJumpLock < 1 && Invulnerable < 90) {
            ran = true;
            if (Velocity.X < 0.0f && OnGround) {
                if (SkidCueCooldown < 1) {
                    MainGame::PlaySound(cue::CuePlayerSkid, Position);
                    SkidCueCooldown = 500;
                }
                for (int i = 0; i < 5; ++i) SpawnDust(Position + fw::Vector2(0.0f, 60.0f), -3, 0, false);
            }
            Facing = 1;
            ActivityTimer = 250;
            if (Velocity.X < MaxRunSpeed) Velocity.X += a;
        } else if (Facing != 1 && left && WallJumpLock < 1 && Invulnerable < 90) {
            ran = true;
            if (Velocity.X > 0.0f && OnGround) {
                if (SkidCueCooldown < 1) {
                    MainGame::PlaySound(cue::CuePlayerSkid, Position);
                    SkidCueCooldown = 500;
                }
                for (int i = 0; i < 5; ++i) SpawnDust(Position + fw::Vector2(56.0f, 60.0f), 0, 3, false);
            }
            Facing = -1;
            ActivityTimer = 250;
            if (Velocity.X > -MaxRunSpeed) Velocity.X -= a;
        }
        if (!ran) {
            const float f = OnGround ? a : 0.2f;
            if (Velocity.X > 0.0f) Velocity.X -= f;
            if (Velocity.X < 0.0f) Velocity.X += f;
        }
    }
    // M8. Gravity and limits.
    if (!OnGround) {
        Velocity.Y += a;
        if (FallTerm < 8.5f) FallTerm += 0.4f;
    }
    if (Velocity.Y > 1.2f * MaxRunSpeed) Velocity.Y = 1.2f * MaxRunSpeed;
    if (FallTerm > 8.5f) FallTerm = 8.5f;
    if (-a < Velocity.Y && Velocity.Y < a) Velocity.Y = 0.0f;
    if (-a < Velocity.X && Velocity.X < a) Velocity.X = 0.0f;
    if (PushVelocity.X > 0.0f) PushVelocity.X -= 1.0f;
    if (PushVelocity.X < 0.0f) PushVelocity.X += 1.0f;
    if (PushVelocity.Y > 0.0f) PushVelocity.Y -= 1.0f;
    if (PushVelocity.Y < 0.0f) PushVelocity.Y += 1.0f;
    if (PushVelocity.Y >= -1.0f && PushVelocity.Y <= 1.0f) PushVelocity.Y = 0.0f;
    if (Frozen) Velocity = {0.0f, 0.0f};
}

// ---- Collision ----------------------------------------------------------------------------------

void Player::LeaveLadderTurningAway(const CollisionGrid& grid) {
    if (!UpNotHeld() || !Climbing) return;
    Climbing = false;
    const int cr = Trunc((Position.Y + 32.0f) / Cell);
    const int cc = Trunc((Position.X + 32.0f) / Cell);
    if (grid(cr, cc + 1) == collision::Solid)
        Facing = -1;
    else if (grid(cr, cc - 1) == collision::Solid)
        Facing = 1;
}

void Player::Land(const CollisionGrid& grid, float floorY, bool dustBeforeSnap) {
    WallJumpLock = 0;
    LeaveLadderTurningAway(grid);
    OnGround = true;
    DoubleJumpUsed = false;
    Boosting = false;
    if (dustBeforeSnap && !WasOnGround) SpawnLandingDust();
    Velocity.Y = 0.0f;
    FallTerm = 1.0f;
    Position.Y = floorY - 64.0f;
    if (!dustBeforeSnap && !WasOnGround) SpawnLandingDust();
}

void Player::VerticalPass(const CollisionGrid& grid, int c0, int c1, int r0, int r1) {
    for (int r = r0; r < r1; ++r) {
        for (int c = c0; c < c1; ++c) {
            const int v = grid(r, c);
            if (v <= 0) continue;
            const fw::Rectangle cell(c * 64, r * 64, 64, 64);
            const int px = Trunc(Position.X);
            const int py = Trunc(Position.Y);
            const fw::Rectangle body(px + 8, py, 48, 64);
            const float top = static_cast<float>(r * 64);
            if (v == collision::OneWay) {
                const fw::Rectangle feet(px + 16, py + 50, 32, 14);
                const fw::Rectangle strip(c * 64, r * 64, 64, Velocity.Y <= 0.0f ? 2 : 18);
                if (feet.Intersects(strip) && Velocity.Y > -8.0f && DropThrough < 1 && DropThroughB < 1) {
                    if (InputState::JumpPressed() && InputState::DownHeld()) {
                        DropThrough = 10;
                        DropThroughB = 3;
                    }
                    Land(grid, top, false);
                }
                continue;
            }
            if (!body.Intersects(cell)) continue;
            if (v == collision::Solid) {
                if (Position.Y <= top) {
                    Land(grid, top, true);
                } else {
                    Position.Y = top + 64.0f;
                    if (Velocity.Y < -13.0f) Velocity.Y = -13.0f;
                    if (Bounced) Die();
                    HeadBump = true;
                }
            } else if (v == collision::Ladder) {
                if (!Climbing && Position.Y + 36.0f < top && DownNotHeld() && Velocity.Y > -5.0f &&
                    ((grid(r, c - 1) == collision::Solid && grid(r - 1, c - 1) != collision::Solid) ||
                     (grid(r, c + 1) == collision::Solid && grid(r - 1, c + 1) != collision::Solid))) {
                    Land(grid, top, true);
                    continue;
                }
                WallClingLeft = 0;
                WallClingRight = 0;
                const fw::Rectangle probe(px + 30, py, 4, 64);
                if (probe.Intersects(cell) && (InputState::UpHeld() || (InputState::DownHeld() && !LadderDropLatch)) &&
                    !Climbing && Velocity.Y > -10.0f)
                    Climbing = true;
            } else if (v == collision::Spikes) {
                if (!MainGame::HarmlessHazards && !Riding && PowerUpTimer < 1) {
                    const fw::Rectangle box(px + 16, py, 32, 64);
                    if (box.Intersects({c * 64 + 16, r * 64 + 16, 32, 32})) {
                        if (MainGame::AchievementsInstance) MainGame::AchievementsInstance->Check(13);
                        Die();
                    }
                }
            } else if (v == collision::Hazard) {
                if (!MainGame::HarmlessHazards && PowerUpTimer < 1 && TeleportPhase == 0) {
                    const fw::Rectangle box(px + 16, py, 32, 64);
                    if (box.Intersects({c * 64 + 16, r * 64 + 16, 32, 32}) && HazardTimer == 0.0f) {
                        HazardTimer = 900.0f;
                        MainGame::PlaySound(cue::CuePlayerHazard, Position);
                        ResetAbilities();
                    }
                }
            }
        }
    }
}

void Player::HorizontalPass(const CollisionGrid& grid, int c0, int c1, int r0, int r1) {
    WallLeft = false;
    WallRight = false;
    for (int r = r0; r < r1; ++r) {
        for (int c = c0; c < c1; ++c) {
            if (grid(r, c) != collision::Solid) continue;
            const fw::Rectangle body(Trunc(Position.X) + 8, Trunc(Position.Y), 49, 64);
            if (!body.Intersects({c * 64, r * 64, 64, 64})) continue;
            const float left = static_cast<float>(c * 64);
            const bool canSlide = !OnGround && !Boosting && PushVelocity.Y > -5.0f && Velocity.Y > -18.0f;
            if (Position.X <= left) {
                if (canSlide) WallRight = true;
                Position.X = (OnGround || InputState::RightHeld()) ? left - 56.0f : left - 57.0f;
                Velocity.X = 0.0f;
            } else {
                Position.X = left + 56.0f;
                Velocity.X = 0.0f;
                if (canSlide) WallLeft = true;
            }
        }
    }
}

void Player::CollisionPhase(int ms) {
    const float fms = static_cast<float>(ms);
    // C1 with the turn animation (F7).
    if (TurnFrame > -1) {
        TurnFrameTimer += ms;
        if (TurnFrameTimer > 30) {
            TurnFrameTimer = 0;
            if (++TurnFrame > 2) TurnFrame = -1;
        }
    }
    TalkPrompt = 0;
    const std::shared_ptr<Level> level = MainGame::CurrentLevel;
    static const CollisionGrid emptyGrid;
    const CollisionGrid& grid = level ? level->Collision : emptyGrid;
    // C2. The 3 x 3 window around the position before the move.
    const int c0 = std::max(0, Trunc(Position.X / Cell) - 1);
    const int c1 = std::min(grid.Columns(), Trunc(Position.X / Cell) + 2);
    const int r0 = std::max(0, Trunc(Position.Y / Cell) - 1);
    const int r1 = std::min(grid.Rows(), Trunc(Position.Y / Cell) + 2);
    // C3.
    OnGround = false;
    HeadBump = false;
    CrushFlagA = false;
    CrushFlagB = false;
    if (Boosting && PushVelocity.Y < -9.0f) PushVelocity.Y = -9.0f;

    if (!Dashing) {
        // C4. Vertical move.
        if (!Climbing) {
            Position.Y += PushVelocity.Y;
            Position.Y += Velocity.Y;
            Position.Y += FallTerm;
        } else {
            auto centre = [this] {
                if (std::fmod(Position.X + 32.0f, Cell) < 32.0f) Position.X += 1.0f;
                if (std::fmod(Position.X + 32.0f, Cell) > 32.0f) Position.X -= 1.0f;
            };
            if (InputState::UpHeld()) {
                RunFrameTimer += fms;
                Position.Y -= 3.0f;
                centre();
            }
            if (InputState::DownHeld()) {
                RunFrameTimer += fms;
                Position.Y += 3.0f;
                centre();
            }
        }
        // C5.
        VerticalPass(grid, c0, c1, r0, r1);
        // C6. Vertical contacts.
        if (level) {
            for (size_t i = 0; i < level->Scenery.size(); ++i) {
                const auto prop = level->Scenery[i];
                if (!prop || !prop->Solid) continue;
                const fw::Rectangle box(Trunc(prop->Position.X), Trunc(prop->Position.Y), 4 * prop->CollisionWidth,
                                        4 * prop->CollisionHeight);
                if (Bounds().Intersects(box)) prop->OnTouch(*this, AxisVertical);
            }
            for (size_t i = 0; i < level->Objects.size(); ++i) {
                const auto object = level->Objects[i];
                if (object && Bounds().Intersects(object->ContactBox())) object->OnTouch(AxisVertical);
            }
            for (size_t i = 0; i < level->Foes.size(); ++i) {
                const auto foe = level->Foes[i];
                if (foe && dynamic_cast<BounceFoe*>(foe.get()) && Bounds().Intersects(foe->Bounds())) foe->OnStoodOn();
            }
        }
    }
    // C7. Horizontal move.
    if (!Climbing) {
        Position.X += Velocity.X;
        Position.X += PushVelocity.X;
    } else {
        if (InputState::RightHeld()) Position.X += 3.0f;
        if (InputState::LeftHeld()) Position.X -= 3.0f;
    }
    // C8.
    HorizontalPass(grid, c0, c1, r0, r1);
    // C9. Horizontal contacts.
    if (level) {
        for (size_t i = 0; i < level->Scenery.size(); ++i) {
            const auto prop = level->Scenery[i];
            if (!prop) continue;
            const fw::Rectangle body(Trunc(Position.X) + 8, Trunc(Position.Y), 49, 64);
            const fw::Rectangle box(Trunc(prop->Position.X), Trunc(prop->Position.Y), 4 * prop->CollisionWidth,
                                    4 * prop->CollisionHeight);
            if (body.Intersects(box)) prop->OnTouch(*this, AxisHorizontal);
        }
        for (size_t i = 0; i < level->Objects.size(); ++i) {
            const auto object = level->Objects[i];
            if (!object) continue;
            fw::Rectangle box = object->ContactBox();
            if (const auto* door = dynamic_cast<const LevelDoor*>(object.get()))
                box.X -= Trunc((CameraPosition().X - 640.0f) * door->Parallax.X);
            const fw::Rectangle body(Trunc(Position.X) + 8, Trunc(Position.Y), 49, 64);
            if (body.Intersects(box)) object->OnTouch(AxisHorizontal);
        }
        for (size_t i = 0; i < level->Foes.size(); ++i) {
            const auto foe = level->Foes[i];
            const fw::Rectangle body(Trunc(Position.X) + 8, Trunc(Position.Y), 49, 64);
            if (foe && body.Intersects(foe->Bounds())) foe->TouchPlayer();
        }
    }
    // C10. Wall cling and slide.
    if (!WallLeft && !WallRight) {
        WallClingLeft = 0;
        WallClingRight = 0;
    } else {
        if (WallLeft) {
            if ((InputState::LeftHeld() || WallClingLeft <= 0) && WallClingBlock <= 0 && Facing == -1)
                WallClingLeft = 250;
            else if (WallClingLeft > 0)
                WallClingLeft -= ms;
        }
        if (WallRight) {
            if ((InputState::RightHeld() || WallClingRight <= 0) && WallClingBlock <= 0 && Facing == 1)
                WallClingRight = 250;
            else if (WallClingRight > 0)
                WallClingRight -= ms;
        }
        if (Dashing) {
            Dashing = false;
            DashCounter = 0;
            DashDirection = 0;
            Velocity = {0.0f, 0.0f};
        }
        WallJumpLock = 0;
        if (Velocity.Y > -4.0f) Velocity.Y = -4.0f;
        if (Velocity.Y > -18.0f) DoubleJumpUsed = false;
        if (Velocity.Y > -14.0f && MainGame::SharedRandom.Next(10) > 4 && !Climbing) {
            if (Facing == 1)
                SpawnDust(Position + fw::Vector2(64.0f, 30.0f), -2, 0, true);
            else
                SpawnDust(Position + fw::Vector2(0.0f, 30.0f), 0, 3, true);
        }
    }
    // C11.
    if (InputState::DownHeld()) {
        if (WallClingLeft < 100) WallClingLeft = 0;
        if (WallClingRight < 100) WallClingRight = 0;
    }
    // C12. Ladder exit.
    if (Climbing) {
        bool onLadder = false;
        const fw::Rectangle probe(Trunc(Position.X) + 30, Trunc(Position.Y), 4, 64);
        for (int r = r0; r < r1 && !onLadder; ++r) {
            for (int c = c0; c < c1; ++c) {
                if (grid(r, c) == collision::Ladder && probe.Intersects({c * 64, r * 64, 64, 64})) {
                    onLadder = true;
                    break;
                }
            }
        }
        if (!onLadder) {
            Climbing = false;
            ActivityTimer = 250;
            Velocity.Y = 0.0f;
            FallTerm = 1.0f;
        }
    }
    // C13.
    if (Climbing) {
        WallClingBlock = 100;
        WeaponShowFrames = std::min(WeaponShowFrames, 30);
    }
    if (WallClingBlock > 0) WallClingBlock -= ms;
    // C14.
    Bounced = false;
    // C15. Foe contact with the centred box.
    if (level) {
        for (size_t i = 0; i < level->Foes.size(); ++i) {
            const auto foe = level->Foes[i];
            if (!foe) continue;
            const int fw_ = Trunc(foe->Size.X);
            const int fh = Trunc(foe->Size.Y);
            const fw::Rectangle box(Trunc(foe->Position.X) - fw_ / 2, Trunc(foe->Position.Y) - fh / 2, fw_, fh);
            if (!Bounds().Intersects(box)) continue;
            if (PowerUpTimer < 1)
                foe->TouchPlayer();
            else
                foe->Health -= 5;
        }
    }
    // C16. Pickups.
    const fw::Rectangle pickupBox(Trunc(Position.X) + 6, Trunc(Position.Y), 52, 64);
    for (size_t i = 0; i < MainGame::Pickups.size(); ++i) {
        const auto pickup = MainGame::Pickups[i];
        if (!pickup || !pickup->Alive) continue;
        const int w = pickup->BoxSize;
        const fw::Rectangle box(Trunc(pickup->Position.X) - w / 2 + 4, Trunc(pickup->Position.Y) - w / 2 + 4, w - 8,
                                w - 8);
        if (pickupBox.Intersects(box) && pickup->Velocity.Y > -1.0f) {
            CollectPickup(pickup->Kind, pickup->SizeClass);
            pickup->Alive = false;
        }
    }
    // C17. Grace time.
    if (CoyoteTimer > 0.0f) CoyoteTimer -= fms;
    if (OnGround) CoyoteTimer = 100.0f;
}

// ---- Jumps, actions and closing checks ----------------------------------------------------------

bool Player::Jumps() {
    // J1.
    if (DropThroughB > 0) return true;
    const bool pressed = InputState::JumpPressed();
    const bool wall = WallLeft || WallRight;
    // J2. Ground jump; the grace time is not used up.
    if (pressed && CoyoteTimer > 0.0f && !Boosting) {
        FallTerm = 8.5f;
        Velocity.Y = PowerUpTimer > 0 ? -22.0f : -21.0f;
        ActivityTimer = 250;
        MainGame::PlaySound(cue::CuePlayerJump, Position);
        return true;
    }
    // J3. Wall jump; between two walls the right one wins.
    if (pressed && !OnGround && !Boosting && wall && !Climbing) {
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
    if (Climbing && pressed) {
        fw::Log::Line(log::LogPlayerLadderJump);
        Climbing = false;
        FallTerm = 8.5f;
        Velocity.Y = PowerUpTimer > 0 ? -22.0f : -20.0f;
        ActivityTimer = 250;
        MainGame::PlaySound(cue::CuePlayerJump, Position);
        if (InputState::DownHeld()) {
            LadderDropLatch = true;
            Velocity.Y = -5.0f;
        }
    }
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

void Player::Actions(int ms) {
    // A1. Throw: drop with Down, straight up from a ladder with Up, otherwise forward.
    if (InputState::ActionVPressed() && HasThrow && Throwables > 0) {
        ActivityTimer = 250;
        auto bomb = std::make_shared<PlayerBomb>();
        bomb->Depth = 75.75f;
        if (InputState::DownHeld()) {
            bomb->Position = Position + fw::Vector2(32.0f + 32.0f * static_cast<float>(Facing), 48.0f);
            if (Climbing) bomb->Position.X = Position.X + 32.0f;
            bomb->Angle = 0.0f;
            bomb->Spin = 0.0f;
            MainGame::PlaySound(cue::CuePlayerDrop, Position);
        } else if (Climbing && InputState::UpHeld()) {
            MainGame::PlaySound(cue::CuePlayerThrow, Position);
            bomb->Position = Position + fw::Vector2(32.0f, 12.0f);
            bomb->Velocity = {static_cast<float>(Facing), -16.0f};
        } else {
            bomb->Position = Position + fw::Vector2(32.0f, 32.0f);
            MainGame::PlaySound(cue::CuePlayerThrow, Position);
            fw::Random& r = MainGame::SharedRandom;
            const float vx = static_cast<float>(Facing < 1 ? r.Next(-13, -10) : r.Next(10, 13));
            const float vy = static_cast<float>(r.Next(-10, -7));
            bomb->Velocity = fw::Vector2(vx, vy) + fw::Vector2(Velocity.X / 2.0f, Velocity.Y / 3.0f);
        }
        MainGame::ThrownObjects.push_back(bomb);
        --Throwables;
    }
    // A2.
    if (TeleportCooldown > 0) TeleportCooldown -= ms;
    // A3. Teleport first, then the beacon.
    if (HasTeleport && TeleportCooldown < 1) {
        if (InputState::ActionDPressed() && BeaconPlaced) {
            TeleportCooldown = 400;
            TeleportTimer = 1.0f;
            TeleportPhase = 1;
            MainGame::PlaySound(cue::CuePlayerTeleport, Position);
            MainGame::TimedEffects.push_back(std::make_shared<ImpactEffect>(Position + fw::Vector2(32.0f, 32.0f)));
        }
        if (InputState::ActionSPressed()) {
            BeaconFrame = 0;
            BeaconPlaced = true;
            BeaconPosition = Position;
            MainGame::PlaySound(cue::CuePlayerBeacon, Position);
        }
    }
}

void Player::ClosingChecks(const fw::GameTime& gameTime) {
    // B1.
    if (Health < 1) {
        fw::Log::Line(log::LogPlayerNoHealth);
        Die();
    }
    // B2. A hundred coins make a life, one per frame.
    if (Money > 99) {
        Hud* hud = MainGame::HudInstance.get();
        if (hud)
            hud->ShowNotification(MainGame::MenuOptionFlag ? text::TextExtraLifeUnlimited : text::TextExtraLife,
                                  fw::Color(255, 255, 0));
        if (hud) hud->ExtraLifeFlash = 1100;
        ++Lives;
        Money -= 100;
        MainGame::PlaySound(cue::CuePlayerExtraLife, CameraPosition());
        if (hud) hud->LivesDisplayTimer = 800.0f;
    }
    // B3. Aim.
    if (!Climbing) Aim = 0;
    if (InputState::UpHeld())
        Aim = 1;
    else if (InputState::DownHeld())
        Aim = 3;
    else if (!Climbing)
        Aim = Facing == 1 ? 2 : 4;
    else if (InputState::RightHeld())
        Aim = 2;
    else if (InputState::LeftHeld())
        Aim = 4;
    // B4.
    if (TalkPrompt == 0) {
        if (PromptAlpha > 0) PromptAlpha -= 20;
    } else if (PromptAlpha < 255) {
        PromptAlpha += 20;
    }
    // B5. Weapons.
    if (!DialogueOpen() && !Riding) {
        if (ChargeGun) ChargeGun->Update(gameTime);
        if (CurrentWeapon) CurrentWeapon->Update(gameTime);
    }
    // B6.
    WasOnGround = OnGround;
    // B7.
    StepArmAngle();
    // B8. Leaving the playfield; the top is open.
    if (const auto level = MainGame::CurrentLevel) {
        const float right = 64.0f * static_cast<float>(level->PlayfieldColumn + level->PlayfieldWidth);
        const float bottom = 64.0f * static_cast<float>(level->PlayfieldRow + level->PlayfieldHeight);
        if ((Position.X + 80.0f < 0.0f || Position.X - 16.0f > right || Position.Y - 32.0f > bottom) && !Scripted &&
            !Warping && !MainGame::LevelLoading) {
            Die();
            fw::Log::Line(log::LogPlayerLeftPlayfield);
        }
    }
}

void Player::StepArmAngle() {
    if (!MainGame::RendererToggle) return;  // the arm-turning switch of the decoration editor
    int a = ArmAngle;
    if (a > 360 || a < -360) a = 0;
    if (Aim == 1)
        ArmTarget = -90;
    else if (Aim == 3)
        ArmTarget = 90;
    else if (Facing == 1)
        ArmTarget = 0;
    else if (Facing == -1)
        ArmTarget = 180;
    switch (ArmTarget) {
        case 0:
            if (a == 0 || a == 360 || a == -360)
                a = 0;
            else if (a > 0 && a < 180)
                a -= 15;
            else
                a += 15;
            break;
        case 180:
            if (a == 180 || a == -180)
                a = 180;
            else if ((a > 180 && a < 360) || (a > -180 && a <= 0))
                a -= 15;
            else
                a += 15;
            break;
        case 90:
            if (a == 90 || a == -270)
                a = 90;
            else if (a > 90 && a < 270)
                a -= 15;
            else
                a += 15;
            break;
        case -90:
            if (a == -90 || a == 270)
                a = -90;
            else if ((a > 90 && a < 270) || (a > -270 && a < -90))
                a += 15;
            else
                a -= 15;
            break;
        default:
            break;
    }
    ArmAngle = a;
}

void Player::SharedTail(int ms) {
    // E1. Zones get a second touch with the narrower box.
    if (const auto level = MainGame::CurrentLevel) {
        const fw::Rectangle box(Trunc(Position.X) + 10, Trunc(Position.Y), 44, 64);
        for (size_t i = 0; i < level->Objects.size(); ++i) {
            const auto object = level->Objects[i];
            if (!object) continue;
            LevelObject* o = object.get();
            if (!dynamic_cast<CameraZone*>(o) && !dynamic_cast<FadingCover*>(o) && !dynamic_cast<LevelExitZone*>(o))
                continue;
            if (box.Intersects(object->ContactBox())) object->OnTouch(AxisVertical);
        }
    }
    // E2. Energy boost.
    if (EnergyBoostTimer > 0) {
        Energy = MaxEnergy;
        EnergyBoostTimer -= ms;
        EnergyBoostFrameTimer += ms;
        if (EnergyBoostFrameTimer > 80) {
            EnergyBoostFrameTimer = 0;
            if (++EnergyBoostFrame > 6) EnergyBoostFrame = 1;
        }
        const auto& loop = MainGame::LoopingCue;
        if (!loop || !loop->IsPlaying()) {
            EnergyBoostFrame = 0;
            EnergyBoostFrameTimer = 0;
        }
    }
    if (EnergyBoostTimer < 1) EnergyBoostFrame = 0;
    // E3.
    if (Health > MaxHealth) Health = MaxHealth;
    if (Energy > MaxEnergy) Energy = MaxEnergy;
    if (Throwables > MaxThrowables) Throwables = MaxThrowables;
    // E4. Idle animation.
    fw::Random& r = MainGame::SharedRandom;
    if (ActivityTimer >= 1) {
        IdleFrame = -1;
        IdleDelay = r.Next(10000, 20000);
    } else if (IdleFrame < 0) {
        if (IdleDelay >= 1) IdleDelay -= ms;
        if (IdleDelay < 1) {
            IdleDelay = r.Next(10000, 20000);
            if (r.Next(100) <= 95) {
                IdleFrame = 0;
                IdleVariant = r.Next(3);
                IdleFrameTimer = 0;
                IdleLoops = 0;
            } else {
                DialogueScripts::Run(ScriptThoughtBubble, Position);
            }
        }
    } else {
        IdleFrameTimer += ms;
        if (IdleFrameTimer > 130) {
            IdleFrameTimer = 0;
            ++IdleFrame;
            if (IdleVariant == 0) {
                if (IdleFrame > 14) IdleFrame = -1;
            } else if (IdleVariant == 1) {
                if (IdleFrame > 13 && IdleLoops < 2) {
                    IdleFrame = 4;
                    ++IdleLoops;
                } else if (IdleFrame > 14) {
                    IdleFrame = -1;
                }
            } else {
                if (IdleFrame > 10) {
                    if (IdleLoops < 9) {
                        IdleFrame = 9;
                        ++IdleLoops;
                    } else {
                        IdleFrame = -1;
                    }
                }
            }
        }
    }
}

// ---- Damage, death and respawn ------------------------------------------------------------------

void Player::TakeDamage(int damage, int kind, fw::Vector2 knock) {
    knock = knock * 0.8f;
    if (Riding) {
        // The vehicle takes the hit; the caller's knock is not used.
        if (Invulnerable >= 1) return;
        Invulnerable = 120;
        if (VehicleHealth <= 1) return;
        std::shared_ptr<RideableVehicle> vehicle;
        if (const auto level = MainGame::CurrentLevel) {
            for (size_t i = 0; i < level->Objects.size() && !vehicle; ++i)
                vehicle = std::dynamic_pointer_cast<RideableVehicle>(level->Objects[i]);
        }
        if (vehicle) vehicle->Knockback = Facing == 1 ? fw::Vector2(-6.0f, -10.0f) : fw::Vector2(6.0f, -10.0f);
        VehicleHealth -= 20;
        if (VehicleHealth < 1 && vehicle) {
            vehicle->Riding = false;
            vehicle->State = RideableVehicle::StateBoarding;
            vehicle->Frame = 10;
            vehicle->FrameTimer = 0.0f;
            vehicle->Parameter.X = 0.0f;
            vehicle->Health = VehicleHealth;
        }
        return;
    }
    if ((TeleportPhase == 1 && TeleportTicks > 5) || (TeleportPhase == 2 && TeleportTicks < 5) || PowerUpTimer > 0)
        return;
    if (Shield > 0) {
        if (Invulnerable >= 1) return;
        --Shield;
        Invulnerable = 120;
        return;
    }
    if (DeathTimer >= 1.0f || Invulnerable >= 1 || TeleportTimer >= 1.0f || Scripted || MainGame::SwitchPending) return;
    if (kind == 1) {
        ShockTimer = 300.0f;
        MainGame::PlaySound(cue::CuePlayerShock, Position);
    } else {
        MainGame::PlaySound(cue::CuePlayerHurt, Position);
    }
    Invulnerable = 120;
    ActivityTimer = 250;
    knock.X = std::clamp(knock.X, -12.0f, 12.0f);
    if (knock.X == 0.0f && knock.Y == 0.0f)
        Velocity = Facing == 1 ? fw::Vector2(-6.0f, -8.0f) : fw::Vector2(6.0f, -8.0f);
    else
        Velocity = knock;
    FallTerm = 4.0f;
    Boosting = false;
    const float max = static_cast<float>(std::max(MaxHealth, 1));
    const float before = static_cast<float>(Health) / max;
    Health -= damage;
    const float after = static_cast<float>(Health) / max;
    if (before > 0.25f && after <= 0.25f) {
        AlarmFrames = 100;
        if (MainGame::HudInstance) MainGame::HudInstance->ShowNotification(text::TextLowHealth, fw::Color(255, 50, 50));
    }
    if (ChargeGun) ChargeGun->StopCharge();
    if (Health < 1) {
        ShockTimer = 0.0f;
        RecoilTimer = 0;
    }
}

void Player::Die() {
    if (DeathTimer >= 1.0f) return;
    if (MainGame::DevelopmentFlag && MainGame::CurrentLevel)
        MainGame::CurrentLevel->Name = levelname::LevelNameDeathMarker;
    ControlsLocked = false;
    Riding = false;
    ResetAbilities();
    MainGame::PlaySound(cue::CuePlayerHurt, Position);
    DeathTimer = 2000.0f;
    Velocity = {0.0f, 0.0f};
    PushVelocity = {0.0f, 0.0f};
    Dashing = false;
    WallRight = false;
    WallLeft = false;
    Climbing = false;
    Boosting = false;
    JetFrames = 0;
    WeaponShowFrames = 0;
    RecoilTimer = 0;
    ShockTimer = 0.0f;
    Invulnerable = 0;
    DashCounter = 0;
    ActivityTimer = 0;
    DeathBurst();
}

void Player::DeathBurst() {
    fw::Random& r = MainGame::SharedRandom;
    const bool standard = MainGame::CharacterVariant;
    const fw::Vector2 centre = Position + fw::Vector2(32.0f, 32.0f);
    auto add = [&r](fw::Vector2 at, float vx, float vy, int w, int h, int kind) {
        const float spin = static_cast<float>(r.Next(-18, 18));
        const int whole = r.Next(52, 70);
        const float depth = static_cast<float>(whole) + static_cast<float>(r.Next(1000)) / 1000.0f;
        MainGame::Debris.push_back(std::make_shared<TumblingDebris>(at, fw::Vector2(vx, vy), w, h, spin, depth, kind));
    };
    struct BodyPart {
        float Dx, Dy;
        int Low, High, Width, Kind;
    };
    static constexpr BodyPart body[] = {
        {-24.0f, 24.0f, -10, -5, 16, 0}, {24.0f, 12.0f, 5, 10, 16, 1}, {0.0f, 12.0f, -6, 6, 36, 3},
        {-4.0f, 24.0f, 4, 6, 16, 4},     {12.0f, 24.0f, 4, 6, 16, 5},
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const BodyPart& part : body) {
            const float vx = static_cast<float>(r.Next(part.Low, part.High));
            const float vy = static_cast<float>(r.Next(-4, -3));
            add(centre + fw::Vector2(part.Dx, part.Dy), vx, vy, part.Width, 16, standard ? part.Kind : 560 + part.Kind);
        }
        auto fragments = [&](int count, int size, int kind) {
            for (int i = 0; i < count; ++i) {
                const float ox = static_cast<float>(r.Next(16, 48));
                const float oy = static_cast<float>(r.Next(16, 48));
                const float vx = static_cast<float>(r.Next(-120, 120)) / 10.0f;
                const float vy = static_cast<float>(r.Next(-120, -20)) / 10.0f;
                add(Position + fw::Vector2(-24.0f, 24.0f) + fw::Vector2(ox, oy), vx, vy, size, size, kind);
            }
        };
        fragments(30, 4, 8);
        fragments(10, 8, 7);
    }
    // The weapon in hand falls too; the special weapon counts only when he owns it.
    // The fragment kind of each weapon class; the first class that matches counts.
    static const struct {
        bool (*Holds)(const Weapon*);
        int Kind;
    } fragments[] = {
        {&IsWeapon<ScatterGun>, 41},      {&IsWeapon<BombGun>, 42},    {&IsWeapon<AutoGun>, 43},
        {&IsWeapon<BeamGun>, 44},         {&IsWeapon<HeavyGun>, 45},   {&IsWeapon<SpreadGun>, 46},
        {&IsWeapon<GrenadeLauncher>, 48}, {&IsWeapon<MissileGun>, 49}, {&IsWeapon<ClusterGun>, 998},
        {&IsWeapon<TripleShotGun>, 997},
    };
    int weaponKind = -1;
    if (ChargeAllowed) {
        if (ChargeGun) weaponKind = 40;
    } else {
        for (const auto& f : fragments) {
            if (f.Holds(CurrentWeapon.get())) {
                weaponKind = f.Kind;
                break;
            }
        }
    }
    if (weaponKind < 0) return;
    const float vx = static_cast<float>(r.Next(-13, 13));
    const float vy = static_cast<float>(r.Next(-9, -3));
    add(centre, vx, vy, 32, 32, weaponKind);
}

void Player::RespawnInPlace() {
    Position = Checkpoint;
    CameraOffset = {0.0f, 0.0f};
    CameraOffsetTarget = {0.0f, 0.0f};
    RespawnTimer = 1001.0f;
    DeathTimer = 0.0f;
    HazardTimer = 0.0f;
    RewardTimer = 0.0f;
    Lives -= 1;
}

void Player::Respawn() {
    // Generators are ready again and their drones are gone.
    if (const auto level = MainGame::CurrentLevel) {
        auto& objects = level->Objects;
        for (size_t i = 0; i < objects.size(); ++i) {
            LevelObject* object = objects[i].get();
            if (dynamic_cast<ObjectGenerator*>(object)) {
                object->Parameter.X = 0.0f;
            } else if (dynamic_cast<GeneratedObject*>(object)) {
                objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
                --i;
            }
        }
    }
    const auto progress = MainGame::ProgressRecordInstance;
    const std::string checkpointLevel = progress ? progress->CheckpointLevel : std::string();
    const std::string currentName = MainGame::CurrentLevel ? MainGame::CurrentLevel->Name : std::string();
    // A checkpoint level can be asked for only when it names a level file other than this one.
    const bool canReload = !checkpointLevel.empty() && Level::IsSafeLevelName(checkpointLevel) &&
                           Level::WithSuffix(checkpointLevel) != currentName &&
                           std::filesystem::exists(Level::PathFor(checkpointLevel));
    if (Lives > 0) {
        if (MainGame::DevelopmentFlag && canReload) {
            fw::Log::Line(std::string(log::LogPlayerRespawnLoad) + checkpointLevel);
            MainGame::NextLevelName = checkpointLevel;
            MainGame::NextEntryId = -1;
            MainGame::SwitchPending = true;
            Velocity = {0.0f, 0.0f};
            PushVelocity = {0.0f, 0.0f};
            DeathTimer = 1.0f;
        } else {
            if (MainGame::DevelopmentFlag) fw::Log::Line(log::LogPlayerRespawnInPlace);
            Velocity = {0.0f, 0.0f};
            PushVelocity = {0.0f, 0.0f};
            RespawnInPlace();
        }
        Dashing = false;
        DashCounter = 0;
        Invulnerable = 0;
        BeaconPlaced = false;
        TeleportTimer = 0.0f;
        TeleportPhase = 0;
        ActivityTimer = 0;
        ShockTimer = 0.0f;
        WeaponShowFrames = 0;
        Health = MaxHealth;
        Energy = MaxEnergy;
        Throwables = MaxThrowables;
        return;
    }
    // Game over: the slot is saved with 21 lives and the checkpoint level comes back behind the sequence.
    MainGame::EndingCounter = 1;
    Invulnerable = 1;
    if (progress) progress->CheckpointMarker = ProgressCheckpointMark;
    fw::Log::Line(log::LogPlayerGameOver);
    if (canReload || (!checkpointLevel.empty() && Level::WithSuffix(checkpointLevel) == currentName)) {
        MainGame::NextLevelName = checkpointLevel;
        MainGame::NextEntryId = -1;
        MainGame::SwitchPending = true;
    } else {
        // No level to reload behind the sequence: back at the checkpoint, alive, so no new death follows.
        RespawnInPlace();
        Health = MaxHealth;
        Energy = MaxEnergy;
        Throwables = MaxThrowables;
    }
    Lives = GameOverLives;
    MainGame::SaveProgress();
}

// ---- Drawing ------------------------------------------------------------------------------------

namespace {

fw::Color White(float factor) { return fw::Color::White() * factor; }

bool Between(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

void Player::Draw(fw::SpriteBatch& batch) {
    using fw::Rectangle;
    using fw::SpriteEffects;
    using fw::Vector2;
    const SpriteEffects none = SpriteEffects::None;
    // 1. The beacon shows even while the player is dead or hidden.
    if (BeaconPlaced && TeleportPhase < 2)
        batch.Draw(BeaconSheet, BeaconPosition - Vector2(64.0f, 64.0f), Rectangle(48 * BeaconFrame, 0, 48, 48),
                   fw::Color::White(), 0.0f, Vector2(), 4.0f, none, 69.0f);
    const SpriteEffects flip = Facing == -1 ? SpriteEffects::FlipHorizontally : none;
    this->SpriteEffects = static_cast<int>(flip);
    // 2. Colour block.
    int bx = 0;
    int by = 0;
    const int inv = Invulnerable;
    if (Between(inv, 66, 69) || Between(inv, 76, 79) || Between(inv, 86, 89) || Between(inv, 96, 99) ||
        Between(inv, 106, 109) || Between(inv, 116, 119)) {
        bx = 192;
        by = 0;
    }
    if (PowerUpTimer >= 1) {
        const int k = std::clamp(AfterimageIndex, 0, 5);
        bx = 192 * (k % 3);
        by = 192 * (1 + k / 3);
        if (Between(PowerUpTimer, 31, 59) || Between(PowerUpTimer, 91, 119) || Between(PowerUpTimer, 151, 179)) {
            bx = 192;
            by = 0;
        }
    } else if (Shield >= 1) {
        bx = (3 - std::min(Shield, 3)) * 192;
        by = 576;
    }
    const int r = JumpAbility > 0 ? 24 : 0;
    const Vector2 c(static_cast<float>(Trunc(Position.X) + 32), static_cast<float>(Trunc(Position.Y) + 32));
    const Vector2 mid(12.0f, 12.0f);
    const float d = 69.001f;
    auto body = [&](int cx, int cy, SpriteEffects effects, float depth) {
        batch.Draw(BodySheet, c, Rectangle(bx + cx, by + cy, 24, 24), fw::Color::White(), 0.0f, mid, 4.0f, effects,
                   depth);
    };
    auto afterimages = [&] {
        if (PowerUpTimer <= 0) return;
        for (size_t i = 0; i < Afterimages.size(); ++i) {
            const float f = 1.0f - 0.3f * static_cast<float>(i);
            batch.Draw(BodySheet, Afterimages[i], Rectangle(bx + 24 * RunFrame, by + 48, 24, 24), White(f), 0.0f, mid,
                       4.0f, flip, 67.0f - static_cast<float>(i) / 100.0f);
        }
    };
    // 3.
    if (DeathTimer > 0.0f) return;
    // 4. Dash streak.
    if (Dashing) {
        for (int i = 0; static_cast<float>(i) < 20.0f - 1.5f * static_cast<float>(DashCounter); ++i) {
            batch.Draw(BodySheet, Vector2(c.X - static_cast<float>(10 * i * Facing), c.Y),
                       Rectangle(bx + 96, by, 24, 24), White(static_cast<float>(215 - 15 * i) / 255.0f), 0.0f, mid,
                       4.0f, flip, 68.83f - static_cast<float>(i) / 10.0f);
        }
        return;
    }
    // 5. Shock.
    if (ShockTimer > 0.0f) {
        const int frame = MainGame::SharedRandom.Next(0, 2);
        batch.Draw(ShockSheet, Position - Vector2(64.0f, 64.0f), Rectangle(48 * frame, 0, 48, 48), fw::Color::White(),
                   0.0f, Vector2(), 4.0f, none, 69.0f);
        return;
    }
    // 6. Hazard.
    if (HazardTimer > 0.0f) {
        if (HazardTimer > 500.0f) {
            const int frame = 9 - (Trunc(HazardTimer) - 450) / 50;
            batch.Draw(HazardSheet, Position, Rectangle(16 * frame, 0, 16, 16), fw::Color::White(), 0.0f, Vector2(),
                       4.0f, flip, 69.758f);
        }
        return;
    }
    // 7. Capture.
    if (RewardTimer > 0.0f) {
        const int frame = Trunc(1000.0f - RewardTimer) / 83;
        batch.Draw(RewardSheet, Position, Rectangle(16 * frame, 0, 16, 16), fw::Color::White(), 0.0f, Vector2(), 4.0f,
                   none, 69.0f);
        return;
    }
    // 8. Item received.
    if (ShopTimer > 0.0f) {
        const float t = ShopTimer;
        if (t <= 500.0f || t >= 2500.0f)
            body(0, 0, none, 69.48f);
        else
            batch.Draw(RewardSheet, Position, Rectangle(0, 0, 16, 16), fw::Color::White(), 0.0f, Vector2(), 4.0f, none,
                       69.47f);
        const float alpha = std::min(1.0f, t < 1500.0f ? t / 1000.0f : (3000.0f - t) / 1000.0f);
        batch.Draw(ItemIconSheet, Position + Vector2(32.0f, -16.0f - t / 120.0f),
                   Rectangle((ShopItem % 10) * 22, (ShopItem / 10) * 22, 22, 22), White(alpha), 0.0f,
                   Vector2(11.0f, 11.0f), 4.0f, none, 69.48f);
        return;
    }
    // 9. Arrival after a respawn; the last 40 ms show the ordinary body.
    if (RespawnTimer > 40.0f) {
        const int frame = Trunc((1000.0f - RespawnTimer) / 40.0f);
        batch.Draw(RespawnSheet, Position - Vector2(20.0f, 76.0f), Rectangle(frame * 26, 0, 26, 36), fw::Color::White(),
                   0.0f, Vector2(), 4.0f, none, 70.099f);
        afterimages();
        return;
    }
    // 10. Teleport.
    if (TeleportTimer > 0.0f) {
        if (TeleportPhase != 0)
            batch.Draw(TeleportSheet, Position - Vector2(64.0f, 64.0f),
                       Rectangle(48 * TeleportTicks, TeleportPhase == 2 ? 0 : 48, 48, 48), fw::Color::White(), 0.0f,
                       Vector2(), 4.0f, flip, 70.099f);
        afterimages();
        return;
    }
    // 11. Lever or chest pose.
    if (PoseTimer > 0.0f) {
        body(24 * PoseFrame, 144, flip, d);
        afterimages();
        return;
    }
    // 12. Scripted and warping.
    if (Scripted) {
        body(0, 0, flip, d);
        afterimages();
        return;
    }
    if (Warping) {
        body(0, 0, flip, Trunc(Position.X) == Trunc(WarpTarget.X) ? 38.76f : d);
        afterimages();
        return;
    }
    // 13. The weapon, then the body in its ordinary pose.
    if (WeaponShowFrames > 0 && !DialogueOpen() && !BubbleOpen() && !Frozen) {
        if (ChargeAllowed) {
            if (ChargeGun) ChargeGun->Draw(batch);
        } else if (CurrentWeapon) {
            CurrentWeapon->Draw(batch);
        }
    }
    if (Frozen) {
        body(0, 96, none, d);
    } else if (Climbing) {
        body(24 * RunFrame, 96, flip, d);
    } else if (DialogueOpen() && Velocity.X == 0.0f) {
        body(144, r, flip, d);
    } else if (ActivityTimer < 1 && IdleFrame < 0) {
        body(0, 0, flip, d);
    } else if (ActivityTimer < 1) {
        batch.Draw(IdleSheet, c, Rectangle(24 * IdleFrame, 24 * IdleVariant, 24, 24), fw::Color::White(), 0.0f, mid,
                   4.0f, flip, d);
    } else if (TurnFrame < 0 && !OnGround && (WallLeft || WallRight)) {
        body(72, r, flip, d);
    } else if (TurnFrame < 0 && !OnGround && Boosting) {
        body(0, 72, flip, d);
        if (JetFrames > 0)
            batch.Draw(FlameSheet, Position + (Facing == 1 ? Vector2(-4.0f, 49.0f) : Vector2(44.0f, 49.0f)),
                       Rectangle(6 * FlameFrame, 0, 6, 11), fw::Color::White(), 0.0f, Vector2(), 4.0f, none, 70.0111f);
    } else if (TurnFrame < 0 && !OnGround) {
        body(48, r, flip, d);
    } else if (TurnFrame < 0 && WeaponShowFrames > 0 && Velocity.X == 0.0f) {
        body(24, r, flip, d);
    } else if (TurnFrame < 0) {
        body(24 * RunFrame, 48 + r, flip, d);
    } else if (TurnFrame == 0) {
        body(144, r, SpriteEffects::FlipHorizontally, d);
    } else if (TurnFrame == 1) {
        body(0, 0, flip, d);
    } else {
        body(144, r, flip, d);
    }
    afterimages();
}

void Player::DrawTrail(fw::SpriteBatch& batch) {
    if (TrailOn <= 0) return;
    for (size_t i = 0; i < Trail.size(); ++i) {
        batch.Draw(BodySheet, Trail[i] + fw::Vector2(32.0f, 32.0f), fw::Rectangle(0, 48, 24, 24), White(0.4f), 0.0f,
                   fw::Vector2(12.0f, 12.0f), 4.0f, fw::SpriteEffects::None, 60.0f - static_cast<float>(i) / 10000.0f);
    }
}

// ---- Pickups ------------------------------------------------------------------------------------

void Player::CollectPickup(int kind, int size) {
    MainGame::PlaySound(cue::CuePlayerPickup, Position);
    auto amount = [size](int small, int medium) { return size == 1 ? medium : size == 2 ? small : 0; };
    switch (kind) {
        case 0:
        case 1:
            if (size == 0)
                Throwables = MaxThrowables;
            else
                Throwables += amount(1, 2);
            break;
        case 2:
        case 3:
            // The health pips pulse; the HUD keeps one half-speed timer for this and for an extra life.
            if (MainGame::HudInstance) MainGame::HudInstance->LivesDisplayTimer = 800.0f;
            if (size == 0)
                Health = MaxHealth;
            else
                Health += amount(1, 2);
            break;
        case 4:
        case 5: {
            const int gain = size == 0 ? 100 : amount(1, 5);
            Money += gain;
            if (MainGame::ProgressRecordInstance) MainGame::ProgressRecordInstance->MoneyCollected += gain;
            if (MainGame::AchievementsInstance) MainGame::AchievementsInstance->Check(1);
            break;
        }
        case 6:
        case 7:
            Energy += size == 0 ? 10 : amount(2, 5);
            if (auto* gun = dynamic_cast<AutoGun*>(CurrentWeapon.get())) gun->ShotsPerEnergy = 4;
            break;
        default:
            break;
    }
}

}  // namespace game
