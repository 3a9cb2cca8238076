/*
 * Runs a flying boss through its phases: a descent into the arena, a looping fight and a dying
 * phase with an ending. In the fight, each update first moves to the next table action if the last
 * one is done, then steps the clocks, the pods and the action, and finally steers the body towards
 * Target. The sequencer and the steering both place Target around Anchor, so moving Anchor moves
 * the whole fight. ActionDone links the parts: an action that ends during one update is replaced
 * at the start of the next. Hits and contact damage come in separately and stop counting once
 * Health is below 1.
 */
#include "enemies/bosses/Boss91.h"

#include <algorithm>
#include <string>

#include "combat/ImpactEffect.h"
#include "combat/Particle.h"
#include "combat/Projectile.h"
#include "dialogue/DialogueScripts.h"
#include "dialogue/TimedTableSpawner.h"
#include "fw/Cue.h"
#include "level/KindNames.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/features/SlidingMechanism.h"
#include "player/Player.h"
#include "shell/AssetNames.h"
#include "shell/CueNames.h"
#include "shell/MainGame.h"

namespace game {

namespace {

constexpr int kB91ArrivalScript = 691;
constexpr int kB91DescentStep = 12;
constexpr int kB91ArrivalIdleFrames = 250;
constexpr float kB91WaitFrameMs = 80.0f;
constexpr int kB91BodyFrameMs = 100;
constexpr int kB91BeamRowMs = 100;
constexpr int kB91TopHitFrameMs = 70;
constexpr int kB91LastBodyFrame = 3;
constexpr int kB91LastBeamRow = 5;
constexpr int kB91LastTopHitFrame = 9;
constexpr float kB91TopHitMargin = 90.0f;  // a shot this far above the centre comes from above
constexpr float kB91TopHitFallSpeed = 5.0f;
constexpr float kB91LowHealthShare = 0.33f;
constexpr int kB91ShiftArenaPoke = 5;  // ms: the arena's table spawner steps almost at once
constexpr int kB91SweepBeamMs = 4000;
constexpr float kB91SweepStartAngles[Boss91::Pods] = {0.0f, 5.215044f, 4.1783185f, 1.0367256f, 2.0734513f, 3.1415927f};
const fw::Vector2 kB91MinionsCentre(640.0f, 384.0f);
constexpr float kB91WideAnchorX = 455.0f;  // anchors right of this wander widely at an action's start
constexpr float kB91CentreAnchorX = 640.0f;
constexpr int kB91DriftStartMs = 2000;
constexpr float kB91SteerStep = 0.2f;
constexpr float kB91MaxSpeedX = 4.0f;
constexpr float kB91MaxSpeedY = 2.0f;
constexpr float kB91SnapDistance = 2.0f;
constexpr float kB91ReachedDistance = 8.0f;
constexpr float kB91ExhaustDrop = 170.0f;
constexpr int kB91ExhaustDepthSpread = 500;  // hundredths of a depth unit

int kB91R(int min, int max) { return MainGame::SharedRandom.Next(min, max); }

// X and Y are drawn in separate statements to fix their order; as arguments of a single
// constructor call, either could be drawn first.
fw::Vector2 kB91Jitter(int spreadX, int spreadY) {
    const float x = static_cast<float>(kB91R(-spreadX, spreadX));
    const float y = static_cast<float>(kB91R(-spreadY, spreadY));
    return {x, y};
}

// Writes the command to every hatch in the current level, 1 to open and 0 to close, and does
// nothing without a level.
void kB91CommandHatches(float open) {
    if (Level* level = MainGame::CurrentLevel.get())
        levelquery::ForEvery<SlidingMechanism>(*level, [open](SlidingMechanism& hatch) { hatch.Parameter.X = open; });
}

}  // namespace

// StartSweepBeams sets a pod's beam frame to 0, so -1 stands for a beam that hasn't been started.
const std::array<int, Boss91::Pods> Boss91::StartingPodFrames = {-1, -1, -1, -1, -1, -1};

// Entry 1 runs first; entry 0 after the first wrap. The arena shifts twice a loop; the table
// spawner then leaves the sweep and the fans out of every other stretch.
const std::array<int, Boss91::TableLength> Boss91::ActionTable = {0,  1, 2, 8, 3, 5, 0, 9,  7, 10, 6,
                                                                  11, 1, 3, 7, 2, 8, 5, 10, 9, 11, 6};

// Three emitters on each side, 84 apart in height; emitter k and emitter k + 3 mirror each other.
const std::array<fw::Vector2, Boss91::Pods> Boss91::EmitterOffsets = {
    fw::Vector2(216.0f, -176.0f),  fw::Vector2(216.0f, -92.0f),  fw::Vector2(216.0f, -8.0f),
    fw::Vector2(-216.0f, -176.0f), fw::Vector2(-216.0f, -92.0f), fw::Vector2(-216.0f, -8.0f)};

Boss91::Boss91(fw::Vector2 position)
    : BossFrame(position, Setup{kind::KindBoss91, fw::Vector2(224.0f, 272.0f), DefaultHealth,
                                std::vector<int>(ActionTable.begin(), ActionTable.end()),
                                static_cast<int>(Boss91Action::Hover)}) {
    // Lets the first fight update go straight to the sequencer, which loads an action from the
    // table before anything else runs.
    ActionDone = true;
    Anchor = fw::Vector2(640.0f, 512.0f);
    Target = Anchor;
    LauncherFrame = StartingPodFrames;
    BeamFrame = StartingPodFrames;
    GunFrame = StartingPodFrames;
    Texture = LoadSheet(asset::AssetBoss91Body);
    PodTexture = LoadSheet(asset::AssetBoss91Pod);
    PodBeamTexture = LoadSheet(asset::AssetBoss91PodBeam);
    FlameTexture = LoadSheet(asset::AssetBoss91Flame);
    BeamTexture = LoadSheet(asset::AssetBoss91Beam);
    BeamGlowTexture = LoadSheet(asset::AssetBoss91BeamGlow);
    TopHitTexture = LoadSheet(asset::AssetBoss91TopHit);
    Facing = -1;
    Flip = fw::SpriteEffects::None;
}

// Strictly below the share: with MaxHealth 1000, 329 counts as low and 331 does not.
bool Boss91::LowHealth() const {
    return static_cast<float>(Health) < static_cast<float>(MaxHealth) * kB91LowHealthShare;
}

void Boss91::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    // Must be tested before the plain Dying > 0 check, which is also true here and would keep the
    // ending from running.
    if (Dying > DyingFrames) {
        RunEnding(ms);
        return;
    }
    if (Dying > 0) {
        RunDying(ms);
        return;
    }
    // The descent replaces the whole fight step, so no action, pod, drift or steering runs until
    // ActionIndex leaves Waiting.
    if (ActionIndex == Waiting) {
        Descend(ms);
    } else {
        if (ActionDone) RunSequencer();
        StepClocks(ms);
        RunPods(ms);
        FrameTimer += static_cast<float>(ms);
        RunAction(gameTime);
        TestActionEnd();
        StepDrift(ms);
        // Runs before Steer, so the particle starts from the position and velocity left by the
        // previous update.
        EmitExhaust();
        Steer();
    }
    StepFlash(ms);
    Enemy::Update(gameTime);  // the flash once more, and the death test
}

// Stops at zero, so HitFlash never goes negative here. The dying phases return from Update before
// reaching it.
void Boss91::StepFlash(int ms) {
    if (HitFlash > 0.0f) HitFlash = std::max(0.0f, HitFlash - static_cast<float>(ms));
}

void Boss91::Descend(int ms) {
    CurrentAction = static_cast<int>(Boss91Action::Hover);
    FrameTimer += static_cast<float>(ms);
    // Resetting to 0 drops the overshoot, so the real frame time depends on the update length: at
    // 16 ms per update a frame lasts six updates, 96 ms, not 80.
    if (FrameTimer > kB91WaitFrameMs) {
        FrameTimer = 0.0f;
        if (++Frame > kB91LastBodyFrame) Frame = 0;
    }
    BodyFrameTimer += ms;
    if (BodyFrameTimer > kB91BodyFrameMs) {
        BodyFrameTimer = 0;
        if (++BodyFrame > kB91LastBodyFrame) BodyFrame = 0;
    }
    // Once landed, the boss only animates. This also makes the arrival code below run once, on the
    // step that reaches ArrivalY.
    if (Position.Y >= ArrivalY) return;
    Position.Y += static_cast<float>(kB91DescentStep);
    if (Position.Y < ArrivalY) return;
    // Steps of 12 can pass the mark: from 5 above it, the boss would end 7 too low without this.
    Position.Y = ArrivalY;
    Player* player = MainGame::PlayerInstance.get();
    if (player) player->ResetAbilities();
    DialogueScripts::Run(kB91ArrivalScript, player ? player->Position : fw::Vector2());
    if (player) {
        // Set after the script call, so these values replace anything the call itself assigned to
        // them.
        player->ActivityTimer = kB91ArrivalIdleFrames;
        player->Facing = 1;
    }
}

void Boss91::RunSequencer() {
    // Has to come before AdvanceTable, while CurrentAction is still the action that just ended;
    // the same test further down looks at the new one.
    if (IsAction(Boss91Action::Minions)) kB91CommandHatches(0.0f);
    AdvanceTable();
    if (!IsAction(Boss91Action::Sweep)) {
        if (const auto& cue = MainGame::BossLoopCue) cue->Pause();
        LoopCueOn = false;
    } else {
        MainGame::PlaySound(cue::CueBoss91Sweep, Position);
        StartSweepBeams();
    }
    if (IsAction(Boss91Action::Minions)) {
        // Replaces the target that AdvanceTable has just picked around Anchor, so the boss goes to
        // the arena's middle instead.
        Target = kB91MinionsCentre + kB91Jitter(64, 64);
        kB91CommandHatches(1.0f);
    }
    if (IsAction(Boss91Action::ShiftArena)) {
        if (Level* level = MainGame::CurrentLevel.get())
            if (auto spawner = levelquery::First<TimedTableSpawner>(*level)) spawner->Countdown = kB91ShiftArenaPoke;
        // The shift takes no time of its own: the next table action starts in the same update. The
        // sweep check above has already passed, so the beams are started again here if that action
        // is a sweep.
        AdvanceTable();
        if (IsAction(Boss91Action::Sweep)) StartSweepBeams();
    }
}

// One step of the table, the skip rule, the counters and a new target around the anchor.
void Boss91::AdvanceTable() {
    // Cleared even when the table is empty; in that case the current action simply carries on.
    ActionDone = false;
    const int count = static_cast<int>(Actions.size());
    if (count == 0) return;
    auto step = [&] {
        // Wraps at the end: with 22 entries, index 21 is followed by 0.
        ActionIndex = ActionIndex + 1 >= count ? 0 : ActionIndex + 1;
        CurrentAction = Actions[static_cast<size_t>(ActionIndex)];
    };
    step();
    // Bounded: a table of nothing but sweeps and fans stops after one lap on a sweep or fan.
    for (int tries = 0; SkipSweepAndFans && tries < count; ++tries) {
        if (!IsAction(Boss91Action::Sweep) && !IsAction(Boss91Action::Fans)) break;
        step();
    }
    // The new action starts from zero on all its counters, so nothing carries over from the last
    // one.
    FrameTimer = 0.0f;
    Frame = 0;
    RepeatCount = 0;
    PickActionTarget();
}

// With Anchor at X 640 the target may lie up to 256 to either side; at X 400 only up to 64. The
// height spread is 64 in both cases.
void Boss91::PickActionTarget() {
    Target = Anchor + (Anchor.X > kB91WideAnchorX ? kB91Jitter(256, 64) : kB91Jitter(64, 64));
}

// Starts all six pods together with the same 4000 ms countdown, each from its own angle.
void Boss91::StartSweepBeams() {
    for (int k = 0; k < Pods; ++k) {
        BeamFrame[k] = 0;
        BeamCountdown[k] = kB91SweepBeamMs;
        BeamAngle[k] = kB91SweepStartAngles[k];
    }
}

// Steps the looping pictures, which run apart from FrameTimer and therefore don't restart when the
// action changes.
void Boss91::StepClocks(int ms) {
    BodyFrameTimer += ms;
    if (BodyFrameTimer > kB91BodyFrameMs) {
        BodyFrameTimer = 0;
        if (++BodyFrame > kB91LastBodyFrame) BodyFrame = 0;
    }
    BeamRowTimer += ms;
    if (BeamRowTimer > kB91BeamRowMs) {
        BeamRowTimer = 0;
        if (++BeamRow > kB91LastBeamRow) BeamRow = 0;
    }
    // Idle at -1 until TakeHit sets it to 0. After frame 9 it loops to 0, not to -1, and TakeHit
    // accepts a hit from above only at -1.
    if (TopHitFrame >= 0) {
        TopHitTimer += ms;
        if (TopHitTimer > kB91TopHitFrameMs) {
            TopHitTimer = 0;
            if (++TopHitFrame > kB91LastTopHitFrame) TopHitFrame = 0;
        }
    }
}

// A drift is counted in updates, not milliseconds. DriftClock isn't reset here, so while it stays
// past 2000 a new drift follows as soon as the last has run out.
void Boss91::StepDrift(int ms) {
    if (DriftFrames > 0) {
        --DriftFrames;
        return;
    }
    DriftClock += static_cast<float>(ms);
    if (DriftClock <= static_cast<float>(kB91DriftStartMs)) return;
    DriftFrames = kB91R(60, 100);
    const float x = static_cast<float>(kB91R(-96, 96)) / 100.0f;
    const float y = static_cast<float>(kB91R(-96, 96)) / 100.0f;
    Drift = fw::Vector2(x, y);
}

// Adds one fleck per update, 170 below the centre and up to 56 to the side. The boss's own
// vertical speed is added to the fall, so the trail keeps up when it sinks.
void Boss91::EmitExhaust() {
    const int rate = kB91R(4, 10);
    const float x = Position.X + static_cast<float>(kB91R(-56, 56));
    const float fall = 2.5f + static_cast<float>(MainGame::SharedRandom.NextDouble() * 2.0);
    const float fade = static_cast<float>(kB91R(150, 240));
    const float depth = Depth - static_cast<float>(MainGame::SharedRandom.Next(kB91ExhaustDepthSpread)) / 100.0f;
    MainGame::Particles.push_back(
        std::make_shared<Particle>(fw::Vector2(x, Position.Y + kB91ExhaustDrop), fw::Vector2(0.0f, fall + Velocity.Y),
                                   1, 1, fade, fw::Color::White(), 1, kind::KindParticleFleck, depth, rate));
}

// Speeds up by 0.2 per update towards the target on each axis separately. The cap is tested before
// adding, so the speed can end slightly above it: 3.9 becomes 4.1.
void Boss91::Steer() {
    fw::Vector2& v = Velocity;
    if (Target.X > Position.X && v.X < kB91MaxSpeedX) v.X += kB91SteerStep;
    if (Target.X < Position.X && v.X > -kB91MaxSpeedX) v.X -= kB91SteerStep;
    if (Target.Y > Position.Y && v.Y < kB91MaxSpeedY) v.Y += kB91SteerStep;
    if (Target.Y < Position.Y && v.Y > -kB91MaxSpeedY) v.Y -= kB91SteerStep;
    // Within 2 of the target the axis stops, and the target is moved onto the boss so that the
    // tests above don't push it again.
    if (Target.X - kB91SnapDistance < Position.X && Position.X < Target.X + kB91SnapDistance) {
        Target.X = Position.X;
        v.X = 0.0f;
    }
    if (Target.Y - kB91SnapDistance < Position.Y && Position.Y < Target.Y + kB91SnapDistance) {
        Target.Y = Position.Y;
        v.Y = 0.0f;
    }
    const bool reachedX = Target.X - kB91ReachedDistance < Position.X && Position.X < Target.X + kB91ReachedDistance;
    const bool reachedY = Target.Y - kB91ReachedDistance < Position.Y && Position.Y < Target.Y + kB91ReachedDistance;
    // Both axes must be within 8, for instance 5 off in X and 7 off in Y. A new target then keeps
    // the boss moving instead of parking it.
    if (reachedX && reachedY) PickWanderTarget();
    // The sweep and the volley hold the boss in place; its velocity still follows the target.
    if (IsAction(Boss91Action::Sweep) || IsAction(Boss91Action::BeamVolley)) return;
    Position = Position + v;
    // Added to the position alone, so drift never builds up in Velocity and Steer keeps correcting
    // for it.
    if (DriftFrames > 0) Position = Position + Drift / 2.0f;
}

// Wandering around a side anchor spreads only 32 sideways, against 64 at the centre. The minions
// action ignores Anchor, as in RunSequencer.
void Boss91::PickWanderTarget() {
    if (IsAction(Boss91Action::Minions))
        Target = kB91MinionsCentre + kB91Jitter(64, 64);
    else if (Anchor.X != kB91CentreAnchorX)
        Target = Anchor + kB91Jitter(32, 64);
    else
        Target = Anchor + kB91Jitter(64, 64);
}

void Boss91::TakeHit(Projectile& shot) {
    if (Health < 1) return;
    // With the boss at Y 400, the shot must be above 310 and falling faster than 5. This hit skips
    // the flash guard, the sound and the usual damage.
    if (shot.Position.Y < Position.Y - kB91TopHitMargin && shot.Velocity.Y > kB91TopHitFallSpeed && TopHitFrame == -1) {
        shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);
        Health -= TopHitDamage;
        TopHitFrame = 0;
        TopHitTimer = 0;
        return;
    }
    // While the flash is still at or above the guard, further shots take no normal damage, which
    // limits rapid fire. They still make the sound and are used up.
    if (Health > 0 && HitFlash < static_cast<float>(FlashGuardMs)) {
        Health -= shot.BossesTakeFixedDamage() ? DroppedShotDamage : shot.Damage;
        HitFlash = FrameHitFlashMs;
    }
    MainGame::PlaySound(cue::CueBoss91Hit, Position);
    if (shot.BossesStopItForBonus()) {
        shot.Alive = false;
        // Outside the guard above, so the bonus counts even when the normal damage was held back.
        // Health may drop below zero.
        Health -= HeavyShotBonus;
        MainGame::TimedEffects.push_back(std::make_shared<ImpactEffect>(shot.Position));
    } else {
        shot.SpawnImpactDebris(Projectile::SideNone, shot.Position);
    }
    shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);
}

void Boss91::TouchPlayer() {
    // A beaten boss no longer hurts on contact while its dying phase plays.
    if (Health < 1) return;
    if (Player* player = MainGame::PlayerInstance.get()) player->TakeDamage(FrameContactDamage, 0, fw::Vector2());
}

}  // namespace game
