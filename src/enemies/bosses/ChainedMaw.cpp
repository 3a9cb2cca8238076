#include "enemies/bosses/ChainedMaw.h"

#include <algorithm>
#include <cmath>

#include "combat/AimedRay.h"
#include "combat/FoeBullet.h"
#include "combat/ImpactEffect.h"
#include "combat/Particle.h"
#include "enemies/contact/CarrierMinion.h"
#include "enemies/contact/FallingCrate.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/features/OneShotEffect.h"
#include "objects/features/TriggeredAnimProp.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {

// Entry 0 runs only after the table wraps: the fight opens with the roar and then entry 1.
const int MawTable[ChainedMaw::TableLength] = {ChainedMaw::Shudder,   ChainedMaw::Beams,        ChainedMaw::Volleys,
                                               ChainedMaw::Minions,   ChainedMaw::CeilingButts, ChainedMaw::AimedShots,
                                               ChainedMaw::Shiver,    ChainedMaw::Beams,        ChainedMaw::CueCycles,
                                               ChainedMaw::Volleys,   ChainedMaw::CeilingButts, ChainedMaw::Minions,
                                               ChainedMaw::AimedShots};

constexpr float MawIdleBob = 4.0f;  // the waiting bob's reach about the spawn height
constexpr float MawIdleStepMs = 100.0f;
constexpr int MawIdleLastFrame = 4;
constexpr int MawIdleRestartFrames = 3;  // past its last frame the idle loop restarts at 0..2
constexpr float MawBeamShotStep = 24.0f;
constexpr int MawBeamShotDamage = 3;
constexpr int MawRedFlashLow = 10;  // the red tint is renewed while below this
constexpr int MawRedFlashMin = 30;
constexpr int MawRedFlashMax = 90;
constexpr float MawCrateShake = 5.0f;
constexpr int MawCrateRunFrames = 100;
constexpr int MawCrateSpacing = 30;
constexpr float MawCrateDropY = 64.0f;
constexpr int MawCrateLeadX = 40;
constexpr float MawShakeLow = 0.5f;
constexpr float MawShakeStrength = 5.0f;
constexpr float MawShakeDecay = 0.95f;
constexpr float MawShakeFade = 0.1f;
constexpr float MawLinkSlack = 32.0f;
constexpr float MawLinkSpacing = 24.0f;
constexpr float MawFirstLinkX = 184.0f;
constexpr int MawRecoilMin = 10;
constexpr int MawRecoilMax = 14;
constexpr int MawShotDamage = 3;
// Slam: down below the spawn height, a pause, and back up.
constexpr float MawSlamDown = 20.0f;
constexpr float MawSlamUp = 10.0f;
constexpr float MawSlamPauseMs = 500.0f;
constexpr float MawButtShake = 3.0f;
// Ceiling butts: sink, then rise hard until this far above the spawn height; four butts.
constexpr float MawButtHeight = 128.0f;
constexpr float MawButtSinkMs = 500.0f;
constexpr float MawButtSink = 4.0f;
constexpr float MawButtRise = 20.0f;
constexpr int MawButts = 4;
constexpr float MawButtSettle = 100.0f;
constexpr float MawButtSettleStep = 10.0f;

fw::Vector2 MawPlayerCorner() {
    return GameState::PlayerInstance ? GameState::PlayerInstance->Position : fw::Vector2(0.0f, 0.0f);
}

float MawR(int min, int max) { return static_cast<float>(GameState::SharedRandom.Next(min, max)); }

}  // namespace

const fw::Vector2 ChainedMaw::ArenaSectionAt{1760.0f, 256.0f};

ChainedMaw::ChainedMaw(fw::Vector2 position)
    : BossFrame(position, Setup{kind::KindChainedMaw,
                                {200.0f, 160.0f},
                                DefaultHealth,
                                std::vector<int>(MawTable, MawTable + TableLength),
                                Roar}) {
    Velocity = {0.0f, -1.0f};
    FlashRowOffset = FlashRows;
    for (int i = 0; i < Links; ++i)
        Chain[i].Position = position + fw::Vector2(MawFirstLinkX + MawLinkSpacing * i, 0.0f);
    Texture = LoadSheet(asset::AssetMawBody);
    PartTexture = LoadSheet(asset::AssetMawLink);
    BeamTexture = LoadSheet(asset::AssetMawBeam);
    ArenaSectionTexture = LoadSheet(asset::AssetMawSection);
}

void ChainedMaw::Update(const fw::GameTime& gameTime) {
    if (Dying > 0) {
        DyingUpdate(gameTime);
        return;
    }
    const int ms = ElapsedMs(gameTime);
    Recoil = Recoil > 0 ? Recoil - 2 : 0;
    if (ActionIndex == Waiting) {
        WaitBobbing(ms);
        return;
    }
    StepSequencer();
    StepCrateRun();
    if (BeamTimer > 0.0f) BeamTimer -= static_cast<float>(ms);
    FrameTimer += static_cast<float>(ms);
    RunAction(gameTime);
    FireBeams();
    StepShake();
    FollowChain();
    Enemy::Update(gameTime);
}

// Before the fight: a gentle bob about the spawn height and the idle frames; no base update.
void ChainedMaw::WaitBobbing(int ms) {
    Position += Velocity;
    if (Position.Y > SpawnPosition.Y + MawIdleBob) Velocity.Y = -1.0f;
    if (Position.Y < SpawnPosition.Y - MawIdleBob) Velocity.Y = 1.0f;
    FrameTimer += static_cast<float>(ms);
    if (FrameTimer > MawIdleStepMs) {
        FrameTimer = 0.0f;
        if (++Frame > MawIdleLastFrame) Frame = GameState::SharedRandom.Next(MawIdleRestartFrames);
    }
}

// The butts start at once (the timer starts past the sinking time). Whatever the table holds, a
// player close to the boss is slammed first and the entry is taken again afterwards.
void ChainedMaw::OnActionStart(int action) {
    if (action == CeilingButts) {
        FrameTimer = MawButtSinkMs;
        Frame = 0;
    }
    if (MawPlayerCorner().X > SpawnPosition.X - SlamReach) {
        CurrentAction = Slam;
        if (ActionIndex > 0) ActionIndex -= 1;
    }
}

int ChainedMaw::CrateDropX(float playerX) {
    int x = static_cast<int>(playerX) + MawCrateLeadX;
    if (x < 832) x = 832;
    if (x >= 897 && x <= 959) x = 896;
    if (x >= 960 && x <= 1023) x = 1024;
    if (x >= 1089 && x <= 1151) x = 1088;
    if (x >= 1152 && x <= 1215) x = 1216;
    if (x > 1280) x = 1280;
    return x;
}

void ChainedMaw::StepCrateRun() {
    if (CrateCountdown <= NoCrateRun) return;
    ShakeAmount = MawCrateShake;
    CrateCountdown -= 1;
    if (CrateCountdown <= 0 || CrateCountdown % MawCrateSpacing != 0) return;
    GameState::PlaySound(cue::CueMawCrate, Position);
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const float x = static_cast<float>(CrateDropX(MawPlayerCorner().X));
    level->Foes.push_back(std::make_shared<FallingCrate>(fw::Vector2(x, MawCrateDropY)));
    for (size_t i = 0; i < level->Objects.size(); ++i)
        if (auto* prop = dynamic_cast<TriggeredAnimProp*>(level->Objects[i].get())) prop->Shake();
}

fw::Vector2 ChainedMaw::Muzzle() const { return Position + MuzzleOffset; }

float ChainedMaw::AimAtPlayer() const {
    const fw::Vector2 player = MawPlayerCorner();
    const double dx =
        (static_cast<int>(player.X) + playertuning::BodyHalf) - (static_cast<int>(Position.X) + MuzzleOffset.X);
    const double dy =
        (static_cast<int>(Position.Y) + MuzzleOffset.Y) - (static_cast<int>(player.Y) + playertuning::BodyHalf);
    return static_cast<float>(std::atan2(dx, dy));
}

void ChainedMaw::FireBeams() const {
    auto fire = [this](float angle) {
        auto ray = std::make_shared<AimedRay>(Muzzle(), Enemy::DirectionFromAngle(angle) * MawBeamShotStep);
        ray->Damage = MawBeamShotDamage;
        GameState::Projectiles.push_back(ray);
        if (GameState::TintCounter1 < MawRedFlashLow)
            GameState::TintCounter1 = GameState::SharedRandom.Next(MawRedFlashMin, MawRedFlashMax);
    };
    if (BeamTimer > 0.0f && BeamTimer < FirstBeamMs) fire(BeamAngle1);
    if (BeamTimer > 0.0f && BeamTimer < SecondBeamMs) fire(BeamAngle2);
}

// The strength is always the same; the amount only says how long the shaking lasts.
void ChainedMaw::StepShake() {
    if (ShakeAmount <= 0.0f) return;
    if (ShakeAmount > MawShakeLow && GameState::CameraInstance)
        GameState::CameraInstance->Shake(MawShakeStrength, MawShakeDecay);
    ShakeAmount -= MawShakeFade;
}

void ChainedMaw::FollowChain() {
    float above = Position.Y;
    for (ChainedMawLink& link : Chain) {
        link.Position.Y = std::clamp(link.Position.Y, above - MawLinkSlack, above + MawLinkSlack);
        above = link.Position.Y;
    }
}

void ChainedMaw::BobStep() {
    Position += Velocity;
    if (Position.Y > SpawnPosition.Y + FightBob) Velocity.Y = -BobSpeed;
    if (Position.Y < SpawnPosition.Y - FightBob) Velocity.Y = BobSpeed;
}

bool ChainedMaw::Act(int action, const fw::GameTime&) {
    switch (action) {
        case Roar:
            ActRoar();
            return true;
        case Beams:
            ActBeams();
            return true;
        case Volleys:
            ActVolleys();
            return true;
        case Bob:
            BobStep();
            Frame = 0;
            return true;
        case Slam:
            ActSlam();
            return true;
        case CeilingButts:
            ActCeilingButts();
            return true;
        case CueCycles:
            ActCueCycles();
            return true;
        case Shiver:
            ActShiver();
            return true;
        case Shudder:
            ActShudder();
            return true;
        case Minions:
            ActMinions();
            return true;
        case AimedShots:
            ActAimedShots();
            return true;
        default:
            return false;
    }
}

void ChainedMaw::ActRoar() {
    BobStep();
    if (!FrameStep(100.0f)) return;
    if (Frame == 1) GameState::PlaySound(cue::CueMawRoar, Position);
    if (Frame > 4) {
        Frame = 1;
        ActionDone = true;
    }
}

void ChainedMaw::MarkTarget() const {
    if (Level* level = GameState::CurrentLevel.get())
        level->Objects.push_back(std::make_shared<OneShotEffect>(
            MawPlayerCorner() + fw::Vector2(playertuning::BodyHalf, playertuning::BodyHalf)));
}

// Charge (frames 4 and 5 while the first beam warms up), fire (5 and 6 while the timer runs), and
// the second aim once, late in the attack.
void ChainedMaw::ActBeams() {
    if (FrameStep(BeamStepMs)) {
        if (Frame == BeamAimFrame && BeamTimer < 1.0f) {
            GameState::PlaySound(cue::CueMawBeam, Position);
            BeamTimer = BeamStartMs;
            BeamAngle1 = AimAtPlayer();
            MarkTarget();
        }
        if (Frame == 6 && BeamTimer > FirstBeamMs) Frame = 4;
        if (Frame > 6) {
            if (BeamTimer >= 1.0f) {
                Frame = 5;
            } else {
                Frame = 1;
                FrameTimer = 0.0f;
                BeamTimer = 0.0f;
                BeamAngle2 = 0.0f;
                ActionDone = true;
            }
        }
    }
    if (!ActionDone && BeamTimer > SecondAimFromMs && BeamTimer < SecondAimToMs && BeamAngle2 == 0.0f) {
        GameState::PlaySound(cue::CueMawBeam, Position);
        BeamAngle2 = AimAtPlayer();
        MarkTarget();
    }
}

void ChainedMaw::Volley() const {
    const bool three = RepeatCount == 2 || RepeatCount == 0;
    auto fire = [this](const VolleyShot& s) {
        auto shot = std::make_shared<FoeBullet>(Position + s.Offset, s.Velocity);
        shot->Depth = Depth + MawR(10, 100) / 100.0f;
        shot->Damage = MawShotDamage;
        GameState::Projectiles.push_back(shot);
    };
    if (three)
        for (const VolleyShot& s : ThreeShots) fire(s);
    else
        for (const VolleyShot& s : TwoShots) fire(s);
}

// Four volleys of 2, 3, 2 and 3 shots.
void ChainedMaw::ActVolleys() {
    BobStep();
    if (!FrameStep(Frame == CycleFirstFrame ? VolleyWaitMs : VolleyStepMs)) return;
    if (Frame == VolleyCountFrame) RepeatCount = VolleysAfterFirst;
    if (Frame == FireFrame) {
        Recoil = GameState::SharedRandom.Next(MawRecoilMin, MawRecoilMax);
        GameState::TimedEffects.push_back(std::make_shared<ImpactEffect>(Muzzle()));
        GameState::PlaySound(cue::CueMawShot, Position);
        Volley();
    }
    if (Frame > CycleLastFrame) {
        if (RepeatCount < 1) {
            Frame = 0;
            ActionDone = true;
        } else {
            Frame = CycleFirstFrame;
            RepeatCount -= 1;
        }
    }
}

// Down onto the floor under it, a pause, back up; then the roar ends the entry.
void ChainedMaw::ActSlam() {
    Frame = 0;
    const float bottom = SpawnPosition.Y + SlamDepth;
    if (RepeatCount == 0) {
        Position.Y += MawSlamDown;
        if (Position.Y >= bottom) {
            Position.Y = bottom;
            RepeatCount = 1;
            FrameTimer = 0.0f;
            ShakeAmount = MawButtShake;
        }
    } else if (RepeatCount == 1) {
        if (FrameTimer > MawSlamPauseMs) RepeatCount = 2;
    } else if (RepeatCount == 2) {
        Position.Y -= MawSlamUp;
        if (Position.Y <= SpawnPosition.Y) RepeatCount = 3;
    }
    if (RepeatCount >= 3) {
        CurrentAction = Roar;
        FrameTimer = 0.0f;
        RepeatCount = 0;
    }
}

void ChainedMaw::ActCeilingButts() {
    Frame = 0;
    if (RepeatCount >= MawButts) {
        Position.Y += MawButtSettleStep;
        if (Position.Y >= SpawnPosition.Y - MawButtSettle) ActionDone = true;
        return;
    }
    if (FrameTimer <= MawButtSinkMs) {
        Position.Y += MawButtSink;
    } else if (Position.Y <= SpawnPosition.Y - MawButtHeight) {
        GameState::PlaySound(cue::CueMawCeiling, Position);
        RepeatCount += 1;
        FrameTimer = 0.0f;
        ShakeAmount = MawButtShake;
        if (RepeatCount == 1) CrateCountdown = MawCrateRunFrames;
    } else {
        Position.Y -= MawButtRise;
    }
}

void ChainedMaw::ActCueCycles() {
    if (!FrameStep(Frame == 1 && RepeatCount == 2 ? 500.0f : 80.0f) || Frame <= 1) return;
    if (RepeatCount < 4) {
        RepeatCount += 1;
        Frame = 0;
        GameState::PlaySound(cue::CueMawCycle, Position);
    } else {
        ActionDone = true;
        RepeatCount = 0;
        Frame = 0;
    }
}

void ChainedMaw::ActShiver() {
    Frame = 0;
    if (FrameTimer > 30.0f) {
        FrameTimer = 0.0f;
        RepeatCount += 1;
        Position.Y += MawR(-4, 5);
        Position.X = SpawnPosition.X + MawR(-4, 5);
    }
    if (RepeatCount >= 21) {
        Position.X = SpawnPosition.X;
        ActionDone = true;
    }
}

void ChainedMaw::ShudderSmoke() const {
    const int x = static_cast<int>(Position.X);
    const int y = static_cast<int>(Position.Y);
    const int d = static_cast<int>(Depth);
    fw::Random& random = GameState::SharedRandom;
    for (int i = 0; i < 7; ++i) {
        const int scale = random.Next(3, 8);
        const fw::Vector2 at(MawR(x - 100, x + 140), MawR(y + 32, y + 64));
        const fw::Vector2 velocity(MawR(-1, 1), MawR(-4, 0));
        const float depth = MawR(d + 2, d + 2 + i) + 0.33f;
        GameState::Particles.push_back(std::make_shared<Particle>(at, velocity, 16, 16, 255.0f, fw::Color::White(),
                                                                  scale, kind::KindParticleSmokePuff, depth, 20));
    }
}

// A burst inside, a hard shake about the spawn point, then it rises back and ends in the cue
// cycles' last two turns.
void ChainedMaw::ActShudder() {
    if (RepeatCount < 100) Frame = 0;
    if (RepeatCount == 4 && FrameTimer > 30.0f) {
        ShakeAmount = 10.0f;
        GameState::PlaySound(cue::CueMawBurst, Position);
        ShudderSmoke();
    }
    if (RepeatCount == 5) Frame = 3;
    if (RepeatCount < 101 && FrameTimer > 60.0f) {
        FrameTimer = 0.0f;
        RepeatCount += 1;
        if (RepeatCount >= 8 && RepeatCount <= 20) {
            Position.Y += MawR(-8, 9);
            Position.X = SpawnPosition.X + MawR(-8, 9);
        }
        if (RepeatCount == 20) Position.X = SpawnPosition.X;
    }
    if (RepeatCount > 20 && RepeatCount < 100) RepeatCount = 101;
    if (RepeatCount < 101) return;
    if (FrameTimer > 200.0f) {
        FrameTimer = 0.0f;
        Frame = GameState::SharedRandom.Next(2);
    }
    Position.Y -= 2.0f;
    if (Position.Y <= SpawnPosition.Y) {
        Frame = 0;
        FrameTimer = 0.0f;
        RepeatCount = 2;
        CurrentAction = CueCycles;
    }
}

// Fourteen flyers out of its mouth, one every 90 ms.
void ChainedMaw::ActMinions() {
    if (FrameTimer > 90.0f) {
        GameState::PlaySound(cue::CueMawSpawn, Position);
        const fw::Vector2 at = Position + fw::Vector2(0.0f, 64.0f) + fw::Vector2(MawR(-16, 16), MawR(-16, 16));
        auto minion = std::make_shared<CarrierMinion>(at);
        minion->Depth = Depth + MawR(0, 3000) / 100.0f;
        minion->ContactDamage = 3;
        if (Level* level = GameState::CurrentLevel.get()) level->Foes.push_back(minion);
        FrameTimer = 0.0f;
        if (++Frame > 3) {
            Frame = 3;
            RepeatCount += 1;
        }
    }
    if (RepeatCount > 10) ActionDone = true;
}

// Eleven shots aimed at the player.
void ChainedMaw::ActAimedShots() {
    if (!FrameStep(Frame == CycleFirstFrame ? AimedWaitMs : AimedStepMs)) {
        if (RepeatCount > AimedCycles) ActionDone = true;
        return;
    }
    if (Frame == FireFrame) {
        Recoil = GameState::SharedRandom.Next(MawRecoilMin, MawRecoilMax);
        GameState::PlaySound(cue::CueMawShot, Position);
        auto shot = std::make_shared<FoeBullet>(Position + ShotMuzzle,
                                                Enemy::DirectionFromAngle(AimAtPlayer()) * AimedShotSpeed);
        shot->Depth = Depth + MawR(10, 100) / 100.0f;
        shot->Damage = MawShotDamage;
        GameState::Projectiles.push_back(shot);
    }
    if (Frame > CycleLastFrame) {
        Frame = CycleFirstFrame;
        FrameTimer = AimedRestartMs;
        RepeatCount += 1;
    }
    if (RepeatCount > AimedCycles) ActionDone = true;
}

bool ChainedMaw::CatchesBomb(const fw::Rectangle& bombBox, bool grenade) {
    const int a = CurrentAction;
    const bool ready = a == Roar || a == Beams || a == Volleys || (!grenade && (a == Minions || a == AimedShots));
    const fw::Rectangle zone(static_cast<int>(Position.X) + MouthLeft, static_cast<int>(Position.Y) + MouthTop,
                             grenade ? MouthWidthGrenade : MouthWidth, MouthHeight);
    if (!ready || !zone.Contains(bombBox)) return false;
    CurrentAction = Shudder;
    Frame = 0;
    FrameTimer = 0.0f;
    Health -= grenade ? 10 : 35;
    BeamTimer = 0.0f;
    BeamAngle1 = 0.0f;
    BeamAngle2 = 0.0f;
    return true;
}

}  // namespace game
