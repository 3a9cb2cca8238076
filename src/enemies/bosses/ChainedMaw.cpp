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
namespace maw {

// Entry 0 runs only after the table wraps: the fight opens with the roar and then entry 1.
const int ActionTable[ChainedMaw::TableLength] = {
    ChainedMaw::Shudder,      ChainedMaw::Beams,      ChainedMaw::Volleys,      ChainedMaw::Minions,
    ChainedMaw::CeilingButts, ChainedMaw::AimedShots, ChainedMaw::Shiver,       ChainedMaw::Beams,
    ChainedMaw::CueCycles,    ChainedMaw::Volleys,    ChainedMaw::CeilingButts, ChainedMaw::Minions,
    ChainedMaw::AimedShots};

constexpr float IdleBob = 4.0f;  // the waiting bob's reach about the spawn height
constexpr float IdleStepMs = 100.0f;
constexpr int IdleLastFrame = 4;
constexpr int IdleRestartFrames = 3;  // past its last frame the idle loop restarts at 0..2
constexpr SheetAnimation IdlePose{.FrameMs = IdleStepMs, .Last = IdleLastFrame};
// The mouth opens over the first flyers and stays open for the rest.
constexpr SheetAnimation MinionPose{.FrameMs = 90.0f, .Last = 3, .End = SheetEnd::Hold};
constexpr float BeamShotStep = 24.0f;
constexpr int BeamShotDamage = 3;
constexpr int RedFlashLow = 10;  // the red tint is renewed while below this
constexpr int RedFlashMin = 30;
constexpr int RedFlashMax = 90;
constexpr float CrateShake = 5.0f;
constexpr int CrateRunFrames = 100;
constexpr int CrateSpacing = 30;
constexpr float CrateDropY = 64.0f;
constexpr int CrateLeadX = 40;
constexpr float ShakeLow = 0.5f;
constexpr float ShakeStrength = 5.0f;
constexpr float ShakeDecay = 0.95f;
constexpr float ShakeFade = 0.1f;
constexpr float LinkSlack = 32.0f;
constexpr float LinkSpacing = 24.0f;
constexpr float FirstLinkX = 184.0f;
constexpr int RecoilMin = 10;
constexpr int RecoilMax = 14;
constexpr int ShotDamage = 3;
// Slam: down below the spawn height, a pause, and back up.
constexpr float SlamDown = 20.0f;
constexpr float SlamUp = 10.0f;
constexpr float SlamPauseMs = 500.0f;
constexpr float ButtShake = 3.0f;
// Ceiling butts: sink, then rise hard until this far above the spawn height; four butts.
constexpr float ButtHeight = 128.0f;
constexpr float ButtSinkMs = 500.0f;
constexpr float ButtSink = 4.0f;
constexpr float ButtRise = 20.0f;
constexpr int ButtCount = 4;
constexpr float ButtSettle = 100.0f;
constexpr float ButtSettleStep = 10.0f;

fw::Vector2 PlayerCorner() {
    return GameState::PlayerInstance ? GameState::PlayerInstance->Position : fw::Vector2(0.0f, 0.0f);
}

float RandomBetween(int min, int max) { return static_cast<float>(GameState::SharedRandom.Next(min, max)); }

}  // namespace maw
}  // namespace

const fw::Vector2 ChainedMaw::ArenaSectionAt{1760.0f, 256.0f};

ChainedMaw::ChainedMaw(fw::Vector2 position)
    : BossFrame(position, Setup{kind::KindChainedMaw,
                                {200.0f, 160.0f},
                                DefaultHealth,
                                std::vector<int>(maw::ActionTable, maw::ActionTable + TableLength),
                                Roar}) {
    Velocity = {0.0f, -1.0f};
    FlashRowOffset = FlashRows;
    for (int i = 0; i < Links; ++i)
        Chain[i].Position = position + fw::Vector2(maw::FirstLinkX + maw::LinkSpacing * i, 0.0f);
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
    RunRowClock(FrameTimer, static_cast<float>(ms));
    RunAction(gameTime);
    FireBeams();
    StepShake();
    FollowChain();
    Enemy::Update(gameTime);
}

// Before the fight: a gentle bob about the spawn height and the idle frames; no base update.
void ChainedMaw::WaitBobbing(int ms) {
    Position += Velocity;
    if (Position.Y > SpawnPosition.Y + maw::IdleBob) Velocity.Y = -1.0f;
    if (Position.Y < SpawnPosition.Y - maw::IdleBob) Velocity.Y = 1.0f;
    if (Advance(FrameTimer, Frame, maw::IdlePose, static_cast<float>(ms)).Ended)
        Frame = GameState::SharedRandom.Next(maw::IdleRestartFrames);
}

// The butts start at once (the timer starts past the sinking time). Whatever the table holds, a
// player close to the boss is slammed first and the entry is taken again afterwards.
void ChainedMaw::OnActionStart(int action) {
    if (action == CeilingButts) {
        FrameTimer = maw::ButtSinkMs;
        Frame = 0;
    }
    if (maw::PlayerCorner().X > SpawnPosition.X - SlamReach) {
        CurrentAction = Slam;
        if (ActionIndex > 0) ActionIndex -= 1;
    }
}

int ChainedMaw::CrateDropX(float playerX) {
    int x = static_cast<int>(playerX) + maw::CrateLeadX;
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
    ShakeAmount = maw::CrateShake;
    CrateCountdown -= 1;
    if (CrateCountdown <= 0 || CrateCountdown % maw::CrateSpacing != 0) return;
    GameState::PlaySound(cue::CueMawCrate, Position);
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const float x = static_cast<float>(CrateDropX(maw::PlayerCorner().X));
    level->Foes.push_back(std::make_shared<FallingCrate>(fw::Vector2(x, maw::CrateDropY)));
    for (size_t i = 0; i < level->Objects.size(); ++i)
        if (auto* prop = dynamic_cast<TriggeredAnimProp*>(level->Objects[i].get())) prop->Shake();
}

fw::Vector2 ChainedMaw::Muzzle() const { return Position + MuzzleOffset; }

float ChainedMaw::AimAtPlayer() const {
    const fw::Vector2 player = maw::PlayerCorner();
    const double dx =
        (static_cast<int>(player.X) + playertuning::BodyHalf) - (static_cast<int>(Position.X) + MuzzleOffset.X);
    const double dy =
        (static_cast<int>(Position.Y) + MuzzleOffset.Y) - (static_cast<int>(player.Y) + playertuning::BodyHalf);
    return static_cast<float>(std::atan2(dx, dy));
}

void ChainedMaw::FireBeams() const {
    auto fire = [this](float angle) {
        auto ray = std::make_shared<AimedRay>(Muzzle(), Enemy::DirectionFromAngle(angle) * maw::BeamShotStep);
        ray->Damage = maw::BeamShotDamage;
        GameState::Projectiles.push_back(ray);
        if (GameState::TintCounter1 < maw::RedFlashLow)
            GameState::TintCounter1 = GameState::SharedRandom.Next(maw::RedFlashMin, maw::RedFlashMax);
    };
    if (BeamTimer > 0.0f && BeamTimer < FirstBeamMs) fire(BeamAngle1);
    if (BeamTimer > 0.0f && BeamTimer < SecondBeamMs) fire(BeamAngle2);
}

// The strength is always the same; the amount only says how long the shaking lasts.
void ChainedMaw::StepShake() {
    if (ShakeAmount <= 0.0f) return;
    if (ShakeAmount > maw::ShakeLow && GameState::CameraInstance)
        GameState::CameraInstance->Shake(maw::ShakeStrength, maw::ShakeDecay);
    ShakeAmount -= maw::ShakeFade;
}

void ChainedMaw::FollowChain() {
    float above = Position.Y;
    for (ChainedMawLink& link : Chain) {
        link.Position.Y = std::clamp(link.Position.Y, above - maw::LinkSlack, above + maw::LinkSlack);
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
            maw::PlayerCorner() + fw::Vector2(playertuning::BodyHalf, playertuning::BodyHalf)));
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
        shot->Depth = Depth + maw::RandomBetween(10, 100) / 100.0f;
        shot->Damage = maw::ShotDamage;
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
        Recoil = GameState::SharedRandom.Next(maw::RecoilMin, maw::RecoilMax);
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
        Position.Y += maw::SlamDown;
        if (Position.Y >= bottom) {
            Position.Y = bottom;
            RepeatCount = 1;
            FrameTimer = 0.0f;
            ShakeAmount = maw::ButtShake;
        }
    } else if (RepeatCount == 1) {
        if (FrameTimer > maw::SlamPauseMs) RepeatCount = 2;
    } else if (RepeatCount == 2) {
        Position.Y -= maw::SlamUp;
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
    if (RepeatCount >= maw::ButtCount) {
        Position.Y += maw::ButtSettleStep;
        if (Position.Y >= SpawnPosition.Y - maw::ButtSettle) ActionDone = true;
        return;
    }
    if (FrameTimer <= maw::ButtSinkMs) {
        Position.Y += maw::ButtSink;
    } else if (Position.Y <= SpawnPosition.Y - maw::ButtHeight) {
        GameState::PlaySound(cue::CueMawCeiling, Position);
        RepeatCount += 1;
        FrameTimer = 0.0f;
        ShakeAmount = maw::ButtShake;
        if (RepeatCount == 1) CrateCountdown = maw::CrateRunFrames;
    } else {
        Position.Y -= maw::ButtRise;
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
    if (Tick(30.0f)) {
        RepeatCount += 1;
        Position.Y += maw::RandomBetween(-4, 5);
        Position.X = SpawnPosition.X + maw::RandomBetween(-4, 5);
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
        const fw::Vector2 at(maw::RandomBetween(x - 100, x + 140), maw::RandomBetween(y + 32, y + 64));
        const fw::Vector2 velocity(maw::RandomBetween(-1, 1), maw::RandomBetween(-4, 0));
        const float depth = maw::RandomBetween(d + 2, d + 2 + i) + 0.33f;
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
    if (RepeatCount < 101 && Tick(60.0f)) {
        RepeatCount += 1;
        if (RepeatCount >= 8 && RepeatCount <= 20) {
            Position.Y += maw::RandomBetween(-8, 9);
            Position.X = SpawnPosition.X + maw::RandomBetween(-8, 9);
        }
        if (RepeatCount == 20) Position.X = SpawnPosition.X;
    }
    if (RepeatCount > 20 && RepeatCount < 100) RepeatCount = 101;
    if (RepeatCount < 101) return;
    if (Tick(200.0f)) Frame = GameState::SharedRandom.Next(2);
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
    if (const SheetStep step = StepRow(FrameTimer, Frame, maw::MinionPose)) {
        GameState::PlaySound(cue::CueMawSpawn, Position);
        const fw::Vector2 at =
            Position + fw::Vector2(0.0f, 64.0f) + fw::Vector2(maw::RandomBetween(-16, 16), maw::RandomBetween(-16, 16));
        auto minion = std::make_shared<CarrierMinion>(at);
        minion->Depth = Depth + maw::RandomBetween(0, 3000) / 100.0f;
        minion->ContactDamage = 3;
        if (Level* level = GameState::CurrentLevel.get()) level->Foes.push_back(minion);
        if (step.Ended) RepeatCount += 1;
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
        Recoil = GameState::SharedRandom.Next(maw::RecoilMin, maw::RecoilMax);
        GameState::PlaySound(cue::CueMawShot, Position);
        auto shot = std::make_shared<FoeBullet>(Position + ShotMuzzle,
                                                Enemy::DirectionFromAngle(AimAtPlayer()) * AimedShotSpeed);
        shot->Depth = Depth + maw::RandomBetween(10, 100) / 100.0f;
        shot->Damage = maw::ShotDamage;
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
