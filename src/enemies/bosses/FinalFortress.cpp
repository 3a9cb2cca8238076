#include "enemies/bosses/FinalFortress.h"

#include <algorithm>
#include <string>

#include "combat/ImpactEffect.h"
#include "combat/Particle.h"
#include "combat/Projectile.h"
#include "dialogue/DialogueScripts.h"
#include "dialogue/TimedTableSpawner.h"
#include "fw/Cue.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/features/SlidingMechanism.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace fortress {

constexpr int ArrivalScriptId = 691;
constexpr int DescentStep = 12;
constexpr int ArrivalIdleFrames = 250;
constexpr float WaitFrameMs = 80.0f;
constexpr int BodyFrameMs = 100;
constexpr int BeamRowMs = 100;
constexpr int TopHitFrameMs = 70;
constexpr int LastBodyFrame = 3;
constexpr int LastBeamRow = 5;
constexpr int LastTopHitFrame = 9;
// Its loops: the body's frames (at the descent's pace on the way down), the beam strip's rows and,
// after the first hit from above, the top's overlay.
constexpr SheetAnimation DescentPose{.FrameMs = WaitFrameMs, .Last = LastBodyFrame};
constexpr SheetAnimation BodyPose{.FrameMs = static_cast<float>(BodyFrameMs), .Last = LastBodyFrame};
constexpr SheetAnimation BeamRowPose{.FrameMs = static_cast<float>(BeamRowMs), .Last = LastBeamRow};
constexpr SheetAnimation TopHitPose{.FrameMs = static_cast<float>(TopHitFrameMs), .Last = LastTopHitFrame};
constexpr float TopHitMargin = 90.0f;  // a shot this far above the centre comes from above
constexpr float TopHitFallSpeed = 5.0f;
constexpr float LowHealthFraction = 0.33f;
constexpr int ShiftArenaPoke = 5;  // ms: the arena's table spawner steps almost at once
constexpr int SweepBeamMs = 4000;
constexpr float SweepStartAngles[FinalFortress::Pods] = {0.0f, 5.215044f, 4.1783185f, 1.0367256f, 2.0734513f, fw::Pi};
const fw::Vector2 MinionsCentre(640.0f, 384.0f);
constexpr float WideAnchorX = 455.0f;  // anchors right of this wander widely at an action's start
constexpr float CentreAnchorX = 640.0f;
constexpr int DriftStartMs = 2000;
constexpr float ReachedDistance = 8.0f;
constexpr float ExhaustDrop = 170.0f;
constexpr int ExhaustDepthSpread = 500;  // hundredths of a depth unit

fw::Vector2 Jitter(int spreadX, int spreadY) {
    const float x = static_cast<float>(GameState::SharedRandom.Next(-spreadX, spreadX));
    const float y = static_cast<float>(GameState::SharedRandom.Next(-spreadY, spreadY));
    return {x, y};
}

void CommandHatches(float open) {
    if (Level* level = GameState::CurrentLevel.get())
        levelquery::ForEvery<SlidingMechanism>(*level, [open](SlidingMechanism& hatch) { hatch.Parameter.X = open; });
}

// One frame's steering: the speed along each axis gains a step toward the target, within its cap,
// and an axis this near the target stops there (the target moves onto it).
void SteerToward(fw::Vector2& target, fw::Vector2 at, fw::Vector2& v) {
    using F = FinalFortress;
    if (target.X > at.X && v.X < F::MaxSpeedX) v.X += F::SteerStep;
    if (target.X < at.X && v.X > -F::MaxSpeedX) v.X -= F::SteerStep;
    if (target.Y > at.Y && v.Y < F::MaxSpeedY) v.Y += F::SteerStep;
    if (target.Y < at.Y && v.Y > -F::MaxSpeedY) v.Y -= F::SteerStep;
    if (target.X - F::AnchorSnapDistance < at.X && at.X < target.X + F::AnchorSnapDistance) {
        target.X = at.X;
        v.X = 0.0f;
    }
    if (target.Y - F::AnchorSnapDistance < at.Y && at.Y < target.Y + F::AnchorSnapDistance) {
        target.Y = at.Y;
        v.Y = 0.0f;
    }
}

// The sweep and the volley hold the boss in place.
bool HeldInPlace(const FinalFortress& f) {
    return f.IsAction(FinalFortressAction::Sweep) || f.IsAction(FinalFortressAction::BeamVolley);
}

}  // namespace fortress
}  // namespace

const std::array<int, FinalFortress::Pods> FinalFortress::StartingPodFrames = {-1, -1, -1, -1, -1, -1};

// Entry 1 runs first; entry 0 after the first wrap. The arena shifts twice a loop; the table
// spawner then leaves the sweep and the fans out of every other stretch.
const std::array<int, FinalFortress::TableLength> FinalFortress::ActionTable = {0,  1, 2, 8, 3, 5, 0, 9,  7, 10, 6,
                                                                                11, 1, 3, 7, 2, 8, 5, 10, 9, 11, 6};

const std::array<fw::Vector2, FinalFortress::Pods> FinalFortress::EmitterOffsets = {
    fw::Vector2(216.0f, -176.0f),  fw::Vector2(216.0f, -92.0f),  fw::Vector2(216.0f, -8.0f),
    fw::Vector2(-216.0f, -176.0f), fw::Vector2(-216.0f, -92.0f), fw::Vector2(-216.0f, -8.0f)};

FinalFortress::FinalFortress(fw::Vector2 position)
    : BossFrame(position, Setup{kind::KindFinalFortress, fw::Vector2(224.0f, 272.0f), DefaultHealth,
                                std::vector<int>(ActionTable.begin(), ActionTable.end()),
                                static_cast<int>(FinalFortressAction::Hover)}) {
    ActionDone = true;
    Anchor = fw::Vector2(640.0f, 512.0f);
    Target = Anchor;
    LauncherFrame = StartingPodFrames;
    BeamFrame = StartingPodFrames;
    GunFrame = StartingPodFrames;
    Texture = LoadSheet(asset::AssetFinalFortressBody);
    PodTexture = LoadSheet(asset::AssetFinalFortressPod);
    PodBeamTexture = LoadSheet(asset::AssetFinalFortressPodBeam);
    FlameTexture = LoadSheet(asset::AssetFinalFortressFlame);
    BeamTexture = LoadSheet(asset::AssetFinalFortressBeam);
    BeamGlowTexture = LoadSheet(asset::AssetFinalFortressBeamGlow);
    TopHitTexture = LoadSheet(asset::AssetFinalFortressTopHit);
    Facing = -1;
    Flip = fw::SpriteEffects::None;
}

bool FinalFortress::LowHealth() const {
    return static_cast<float>(Health) < static_cast<float>(MaxHealth) * fortress::LowHealthFraction;
}

void FinalFortress::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    if (Dying > DyingFrames) {
        RunEnding(ms);
        return;
    }
    if (Dying > 0) {
        RunDying(ms);
        return;
    }
    if (ActionIndex == Waiting) {
        Descend(ms);
    } else {
        if (ActionDone) RunSequencer();
        StepClocks(ms);
        RunPods(ms);
        RunRowClock(FrameTimer, static_cast<float>(ms));
        RunAction(gameTime);
        TestActionEnd();
        StepDrift(ms);
        EmitExhaust();
        Steer();
    }
    StepFlash(ms);
    Enemy::Update(gameTime);  // the flash once more, and the death test
}

void FinalFortress::StepFlash(int ms) {
    if (HitFlash > 0.0f) HitFlash = std::max(0.0f, HitFlash - static_cast<float>(ms));
}

void FinalFortress::Descend(int ms) {
    CurrentAction = static_cast<int>(FinalFortressAction::Hover);
    Advance(FrameTimer, Frame, fortress::DescentPose, static_cast<float>(ms));
    Advance(BodyFrameTimer, BodyFrame, fortress::BodyPose, static_cast<float>(ms));
    if (Position.Y >= ArrivalY) return;
    Position.Y += static_cast<float>(fortress::DescentStep);
    if (Position.Y < ArrivalY) return;
    Position.Y = ArrivalY;
    Player* player = GameState::PlayerInstance.get();
    if (player) player->ResetAbilities();
    DialogueScripts::Run(fortress::ArrivalScriptId, player ? player->Position : fw::Vector2());
    if (player) {
        player->ActivityTimer = fortress::ArrivalIdleFrames;
        player->Facing = 1;
    }
}

void FinalFortress::RunSequencer() {
    if (IsAction(FinalFortressAction::Minions)) fortress::CommandHatches(0.0f);
    AdvanceTable();
    if (!IsAction(FinalFortressAction::Sweep)) {
        if (const auto& cue = GameState::BossLoopCue) cue->Pause();
        LoopCueOn = false;
    } else {
        GameState::PlaySound(cue::CueFinalFortressSweep, Position);
        StartSweepBeams();
    }
    if (IsAction(FinalFortressAction::Minions)) {
        Target = fortress::MinionsCentre + fortress::Jitter(64, 64);
        fortress::CommandHatches(1.0f);
    }
    if (IsAction(FinalFortressAction::ShiftArena)) {
        if (Level* level = GameState::CurrentLevel.get())
            if (auto spawner = levelquery::First<TimedTableSpawner>(*level))
                spawner->Countdown = fortress::ShiftArenaPoke;
        AdvanceTable();
        if (IsAction(FinalFortressAction::Sweep)) StartSweepBeams();
    }
}

// One step of the table, the skip rule, the counters and a new target around the anchor.
void FinalFortress::AdvanceTable() {
    ActionDone = false;
    const int count = static_cast<int>(Actions.size());
    if (count == 0) return;
    auto step = [&] {
        ActionIndex = ActionIndex + 1 >= count ? 0 : ActionIndex + 1;
        CurrentAction = Actions[static_cast<size_t>(ActionIndex)];
    };
    step();
    // Bounded: a table of nothing but sweeps and fans stops after one lap on a sweep or fan.
    for (int tries = 0; SkipSweepAndFans && tries < count; ++tries) {
        if (!IsAction(FinalFortressAction::Sweep) && !IsAction(FinalFortressAction::Fans)) break;
        step();
    }
    FrameTimer = 0.0f;
    Frame = 0;
    RepeatCount = 0;
    PickActionTarget();
}

int FinalFortress::NextAction() const {
    const int count = static_cast<int>(Actions.size());
    if (count == 0) return CurrentAction;
    int index = ActionIndex;
    const auto step = [&] {
        index = index + 1 >= count ? 0 : index + 1;
        return Actions[static_cast<size_t>(index)];
    };
    const auto skipped = [this](int a) {
        return SkipSweepAndFans &&
               (a == static_cast<int>(FinalFortressAction::Sweep) || a == static_cast<int>(FinalFortressAction::Fans));
    };
    const auto advance = [&] {
        int a = step();
        for (int tries = 0; skipped(a) && tries < count; ++tries) a = step();
        return a;
    };
    const int next = advance();
    return next == static_cast<int>(FinalFortressAction::ShiftArena) ? advance() : next;
}

void FinalFortress::PickActionTarget() {
    Target = Anchor + (Anchor.X > fortress::WideAnchorX ? fortress::Jitter(256, 64) : fortress::Jitter(64, 64));
}

void FinalFortress::StartSweepBeams() {
    for (int k = 0; k < Pods; ++k) {
        BeamFrame[k] = 0;
        BeamCountdown[k] = fortress::SweepBeamMs;
        BeamAngle[k] = fortress::SweepStartAngles[k];
    }
}

float FinalFortress::SweepStartAngle(int pod) {
    return fortress::SweepStartAngles[static_cast<size_t>(std::clamp(pod, 0, Pods - 1))];
}

void FinalFortress::StepClocks(int ms) {
    Advance(BodyFrameTimer, BodyFrame, fortress::BodyPose, static_cast<float>(ms));
    Advance(BeamRowTimer, BeamRow, fortress::BeamRowPose, static_cast<float>(ms));
    if (TopHitFrame >= 0) Advance(TopHitTimer, TopHitFrame, fortress::TopHitPose, static_cast<float>(ms));
}

void FinalFortress::StepDrift(int ms) {
    if (DriftFrames > 0) {
        --DriftFrames;
        return;
    }
    DriftClock += static_cast<float>(ms);
    if (DriftClock <= static_cast<float>(fortress::DriftStartMs)) return;
    DriftFrames = GameState::SharedRandom.Next(60, 100);
    const float x = static_cast<float>(GameState::SharedRandom.Next(-96, 96)) / 100.0f;
    const float y = static_cast<float>(GameState::SharedRandom.Next(-96, 96)) / 100.0f;
    Drift = fw::Vector2(x, y);
}

void FinalFortress::EmitExhaust() {
    const int rate = GameState::SharedRandom.Next(4, 10);
    const float x = Position.X + static_cast<float>(GameState::SharedRandom.Next(-56, 56));
    const float fall = 2.5f + static_cast<float>(GameState::SharedRandom.NextDouble() * 2.0);
    const float fade = static_cast<float>(GameState::SharedRandom.Next(150, 240));
    const float depth = Depth - static_cast<float>(GameState::SharedRandom.Next(fortress::ExhaustDepthSpread)) / 100.0f;
    GameState::Particles.push_back(std::make_shared<Particle>(
        fw::Vector2(x, Position.Y + fortress::ExhaustDrop), fw::Vector2(0.0f, fall + Velocity.Y), 1, 1, fade,
        fw::Color::White(), 1, kind::KindParticleFleck, depth, rate));
}

void FinalFortress::Steer() {
    fw::Vector2& v = Velocity;
    fortress::SteerToward(Target, Position, v);
    const bool reachedX =
        Target.X - fortress::ReachedDistance < Position.X && Position.X < Target.X + fortress::ReachedDistance;
    const bool reachedY =
        Target.Y - fortress::ReachedDistance < Position.Y && Position.Y < Target.Y + fortress::ReachedDistance;
    if (reachedX && reachedY) PickWanderTarget();
    // Held in place, its velocity still follows the target.
    if (fortress::HeldInPlace(*this)) return;
    Position = Position + v;
    if (DriftFrames > 0) Position = Position + Drift / 2.0f;
}

std::vector<fw::Vector2> FinalFortress::TrackAhead(int frames) const {
    std::vector<fw::Vector2> track{Position};
    fw::Vector2 at = Position, v = Velocity, target = Target;
    const bool held = fortress::HeldInPlace(*this);
    for (int t = 1; t <= frames; ++t) {
        fortress::SteerToward(target, at, v);
        if (!held) {
            at = at + v;
            if (t < DriftFrames) at = at + Drift / 2.0f;  // its drift counts down before the move
        }
        track.push_back(at);
    }
    return track;
}

void FinalFortress::PickWanderTarget() {
    if (IsAction(FinalFortressAction::Minions))
        Target = fortress::MinionsCentre + fortress::Jitter(64, 64);
    else if (Anchor.X != fortress::CentreAnchorX)
        Target = Anchor + fortress::Jitter(32, 64);
    else
        Target = Anchor + fortress::Jitter(64, 64);
}

void FinalFortress::TakeHit(Projectile& shot) {
    if (Health < 1) return;
    if (shot.Position.Y < Position.Y - fortress::TopHitMargin && shot.Velocity.Y > fortress::TopHitFallSpeed &&
        TopHitFrame == -1) {
        shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);
        Health -= TopHitDamage;
        TopHitFrame = 0;
        TopHitTimer = 0.0f;
        return;
    }
    if (Health > 0 && HitFlash < static_cast<float>(FlashGuardMs)) {
        Health -= shot.BossesTakeFixedDamage() ? DroppedShotDamage : shot.Damage;
        HitFlash = FrameHitFlashMs;
    }
    GameState::PlaySound(cue::CueFinalFortressHit, Position);
    if (shot.BossesStopItForBonus()) {
        shot.Alive = false;
        Health -= HeavyShotBonus;
        GameState::TimedEffects.push_back(std::make_shared<ImpactEffect>(shot.Position));
    } else {
        shot.SpawnImpactDebris(Projectile::SideNone, shot.Position);
    }
    shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);
}

void FinalFortress::TouchPlayer() {
    if (Health < 1) return;
    if (Player* player = GameState::PlayerInstance.get()) player->TakeDamage(FrameContactDamage, 0, fw::Vector2());
}

}  // namespace game
