// The warden's actions. Each one names the next: the hop vanishes, the vanish reappears over a
// platform, the appearance slams or rings, the slam hops again or winds up the fans, the fans end
// the cycle or arm a platform, and the arming rests before the table restarts the cycle.
#include <cmath>
#include <memory>

#include "combat/EffectSupport.h"
#include "combat/FanOrb.h"
#include "combat/FoeBullet.h"
#include "combat/Particle.h"
#include "enemies/bosses/DeepWarden.h"
#include "fw/Cue.h"
#include "fw/SoundBank.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/structures/RotatingPlatform.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace deepwardenactions {

constexpr float FrameStepMs = 160.0f;  // most actions' frame period
constexpr float WarpStepMs = 70.0f;
constexpr float SlamImpactMs = 200.0f;
constexpr float SlamHoldMs = 240.0f;
constexpr int HopLift = 1;  // the hop leaps on this frame
constexpr float HopLeapSpeed = -6.0f;
constexpr int HopLast = 5;
constexpr float VanishRise = 32.0f;
constexpr int VanishFromHop = 11;
constexpr int VanishFromRing = 12;
constexpr int TargetFrame = 1;  // the vanish picks its target on this frame
constexpr int AppearLast = 12;
constexpr float SlamDrop = 64.0f;
constexpr float SlamSpeed = 8.0f;
constexpr int SlamFall = 3;  // held while it falls
constexpr int SlamImpact = 5;
constexpr int SlamLast = 7;
constexpr float TurnSpeed = 0.5f;
constexpr int WindUpLast = 6;
constexpr int FanFire = 3;
constexpr int FanLast = 6;
constexpr float FanSpeed = 7.0f;
constexpr float FanSpread = 3.0f;
constexpr float FanMuzzle = 16.0f;
constexpr int ArmFrame = 4;
constexpr int ArmLast = 6;
constexpr int RingFire = 3;
constexpr int RingLast = 5;
constexpr int RingShotCount = 6;
constexpr float RingShotSpeed = 6.0f;
constexpr int RingStopAfter = 6;  // the platforms stop in the cycle after this many
constexpr int RedFlashBelow = 10;
// Its actions' poses on the fighting frame's clock: each plays once (its step past the last frame is
// the action's end, back on frame 0); the vanish counts down to frame 0.
constexpr SheetAnimation HopPose{.FrameMs = FrameStepMs, .Last = HopLast};
constexpr SheetAnimation VanishPose{
    .FrameMs = WarpStepMs, .Last = VanishFromRing, .End = SheetEnd::Hold, .Reverse = true};
constexpr SheetAnimation AppearPose{.FrameMs = WarpStepMs, .Last = AppearLast};
constexpr SheetAnimation SlamPose{.FrameMs = FrameStepMs, .Last = SlamLast};
constexpr SheetAnimation WindUpPose{.FrameMs = FrameStepMs, .Last = WindUpLast};
constexpr SheetAnimation FanPose{.FrameMs = FrameStepMs, .Last = FanLast};
constexpr SheetAnimation ArmPose{.FrameMs = FrameStepMs, .Last = ArmLast};
constexpr SheetAnimation RingPose{.FrameMs = FrameStepMs, .Last = RingLast};
constexpr float SlamShake = 10.0f;
constexpr float ShakeDecay = 0.96f;
// A player near a platform (this box above it) draws the boss there.
const fw::Rectangle NearPlatform(-64, -160, 300, 150);
const fw::Vector2 OverPlatform(96.0f, -128.0f);
constexpr int PlatformChoices = 6;
constexpr int ArmStripHeight = 16;
constexpr float GlitterDepth = 70.64559936523438f;

void Shot27(fw::Vector2 at, fw::Vector2 velocity) {
    GameState::Projectiles.push_back(std::make_shared<FanOrb>(at, velocity));
}

fw::Rectangle Strip(const RotatingPlatform& p) {
    return {fw::Trunc(p.Position.X), fw::Trunc(p.Position.Y), fw::Trunc(p.Size.X), ArmStripHeight};
}

}  // namespace deepwardenactions
}  // namespace

bool DeepWarden::Act(int action, const fw::GameTime&) {
    switch (static_cast<DeepWardenAction>(action)) {
        case DeepWardenAction::Hop:
            Hop();
            return true;
        case DeepWardenAction::Vanish:
            VanishStep();
            return true;
        case DeepWardenAction::Appear:
            AppearStep();
            return true;
        case DeepWardenAction::Slam:
            SlamStep();
            return true;
        case DeepWardenAction::WindUp:
            WindUpStep();
            return true;
        case DeepWardenAction::FanForward:
        case DeepWardenAction::FanUp:
        case DeepWardenAction::FanDown:
            FanStep(static_cast<DeepWardenAction>(action));
            return true;
        case DeepWardenAction::Arm:
            ArmStep();
            return true;
        case DeepWardenAction::Rest:
            RestStep();
            return true;
        case DeepWardenAction::Ring:
            RingStep();
            return true;
    }
    return false;
}

// It stops the platforms, leaps on its second step, and vanishes once the leap is done.
void DeepWarden::Hop() {
    const int from = Frame;
    const SheetStep step = Advance(Clock(), deepwardenactions::HopPose);
    if (!step) return;
    if (from == deepwardenactions::HopLift) {
        Velocity.Y = deepwardenactions::HopLeapSpeed;
        TurnPlatforms(0.0f);
    }
    if (!step.Ended) return;
    GameState::PlaySound(cue::CueDeepWardenVanish, Position);
    CurrentAction = static_cast<int>(DeepWardenAction::Vanish);
    Position.Y -= deepwardenactions::VanishRise;
    Show(Clock(), deepwardenactions::VanishFromHop);
}

void DeepWarden::VanishStep() {
    const SheetStep step = Advance(Clock(), deepwardenactions::VanishPose);
    if (!step) return;
    Glitter();
    if (Frame == deepwardenactions::TargetFrame) ChooseTarget();
    if (!step.Ended) return;
    GameState::PlaySound(cue::CueDeepWardenReappear, Position);
    CurrentAction = static_cast<int>(DeepWardenAction::Appear);
    Position = Target;
}

// Over the platform the player is near; else a random one of the first five (0 and 1 both give the
// first). With fewer platforms than the draw needs it comes back where it vanished: the origin it
// would otherwise take lies in the room's corner wall, out of the player's reach for good.
void DeepWarden::ChooseTarget() {
    const fw::Vector2 here = Position;
    ChoosePlatform();
    if (Target == fw::Vector2(0.0f, 0.0f)) Target = here;
}

void DeepWarden::ChoosePlatform() {
    Target = fw::Vector2(0.0f, 0.0f);
    Level* level = GameState::CurrentLevel.get();
    Player* player = GameState::PlayerInstance.get();
    if (!level) return;
    bool found = false;
    if (player) {
        const fw::Rectangle r = player->Bounds();
        levelquery::ForEvery<RotatingPlatform>(*level, [&](RotatingPlatform& p) {
            if (found) return;
            const fw::Rectangle near(fw::Trunc(p.Position.X) + deepwardenactions::NearPlatform.X,
                                     fw::Trunc(p.Position.Y) + deepwardenactions::NearPlatform.Y,
                                     deepwardenactions::NearPlatform.Width, deepwardenactions::NearPlatform.Height);
            if (!near.Intersects(r)) return;
            Target = p.Position + deepwardenactions::OverPlatform;
            found = true;
        });
    }
    if (Target != fw::Vector2(0.0f, 0.0f)) return;
    int n = GameState::SharedRandom.Next(0, deepwardenactions::PlatformChoices);
    levelquery::ForEvery<RotatingPlatform>(*level, [&](RotatingPlatform& p) {
        if (found) return;
        n -= 1;
        if (n >= 1) return;
        Target = p.Position + deepwardenactions::OverPlatform;
        found = true;
    });
}

void DeepWarden::AppearStep() {
    const SheetStep step = Advance(Clock(), deepwardenactions::AppearPose);
    if (!step) return;
    Glitter();
    if (!step.Ended) return;
    AppearCounter -= 1;
    if (AppearCounter < AttackPhaseFloor || GameState::SharedRandom.Next(0, 10) <= 5)
        StartSlam();
    else
        StartRing();
}

void DeepWarden::StartSlam() {
    GameState::PlaySound(cue::CueDeepWardenDrop, Position);
    Show(Clock(), 0);
    Velocity.Y = deepwardenactions::SlamSpeed;
    CurrentAction = static_cast<int>(DeepWardenAction::Slam);
    Position.Y += deepwardenactions::SlamDrop;
}

void DeepWarden::StartRing() {
    Show(Clock(), 0);
    CurrentAction = static_cast<int>(DeepWardenAction::Ring);
    GameState::PlaySound(cue::CueDeepWardenRingWarn, Position);
    RepeatCount = 0;
    TurnPlatforms(deepwardenactions::TurnSpeed);
}

// It hangs two steps, falls holding frame 3 until something stops it (which shows frame 4), then
// strikes the ground on frame 5.
void DeepWarden::SlamStep() {
    const float period = Frame <= 4                               ? deepwardenactions::FrameStepMs
                         : Frame == deepwardenactions::SlamImpact ? deepwardenactions::SlamImpactMs
                                                                  : deepwardenactions::SlamHoldMs;
    const SheetStep step = Advance(Clock(), deepwardenactions::SlamPose.WithFrameMs(period));
    if (!step) return;
    if (Frame == 4) Frame = deepwardenactions::SlamFall;  // its own rule: still falling, it holds its fall frame
    if (Frame == deepwardenactions::SlamImpact) {
        if (GameState::CameraInstance)
            GameState::CameraInstance->Shake(deepwardenactions::SlamShake, deepwardenactions::ShakeDecay);
        const fw::Rectangle shock(fw::Trunc(Position.X) + SlamShock.X, fw::Trunc(Position.Y) + SlamShock.Y,
                                  SlamShock.Width, SlamShock.Height);
        Player* player = GameState::PlayerInstance.get();
        if (player && shock.Intersects(player->Bounds())) player->TakeDamage(SlamDamage, 0, fw::Vector2(0.0f, 0.0f));
    }
    if (!step.Ended) return;
    if (AppearCounter < AttackPhaseFloor) {
        CurrentAction = static_cast<int>(DeepWardenAction::Hop);
        return;
    }
    TurnPlatforms(deepwardenactions::TurnSpeed);
    const Player* player = GameState::PlayerInstance.get();
    Facing = player && player->Position.X > Position.X ? 1 : -1;
    CurrentAction = static_cast<int>(DeepWardenAction::WindUp);
}

void DeepWarden::WindUpStep() {
    if (Advance(Clock(), deepwardenactions::WindUpPose).Ended)
        CurrentAction = static_cast<int>(DeepWardenAction::FanForward);
}

void DeepWarden::FanStep(DeepWardenAction fan) {
    const SheetStep step = Advance(Clock(), deepwardenactions::FanPose);
    if (!step) return;
    if (Frame == deepwardenactions::FanFire) {
        GameState::PlaySound(cue::CueDeepWardenVolley, Position);
        const float f = static_cast<float>(Facing);
        const float v = deepwardenactions::FanSpeed;
        const float s = deepwardenactions::FanSpread;
        if (fan == DeepWardenAction::FanForward) {
            const fw::Vector2 at =
                Position + fw::Vector2(deepwardenactions::FanMuzzle * f, -deepwardenactions::FanMuzzle);
            for (float vy : {0.0f, s, -s}) deepwardenactions::Shot27(at, fw::Vector2(v * f, vy));
        } else {
            const float dir = fan == DeepWardenAction::FanUp ? -1.0f : 1.0f;
            const fw::Vector2 at = Position + fw::Vector2(0.0f, deepwardenactions::FanMuzzle * dir);
            for (float vx : {0.0f, -s, s}) deepwardenactions::Shot27(at, fw::Vector2(vx, v * dir));
        }
    }
    if (!step.Ended) return;
    if (fan != DeepWardenAction::FanForward) {
        EndVolley();
        return;
    }
    const Player* player = GameState::PlayerInstance.get();
    const bool below = player && player->Position.Y > Position.Y;
    CurrentAction = static_cast<int>(below ? DeepWardenAction::FanDown : DeepWardenAction::FanUp);
}

// Every second volley ends the cycle; the others arm a platform, the fuse's sound replacing the
// shared loop.
void DeepWarden::EndVolley() {
    ArmToggle = !ArmToggle;
    Show(Clock(), 0);
    if (!ArmToggle) {
        ActionDone = true;
        return;
    }
    if (GameState::LoopingCue) GameState::LoopingCue->Stop(true);
    GameState::LoopingCue = GameState::SoundBank ? GameState::SoundBank->GetCue(cue::CueDeepWardenArming) : nullptr;
    if (GameState::LoopingCue) GameState::LoopingCue->Play();
    CurrentAction = static_cast<int>(DeepWardenAction::Arm);
}

// The first platform under it (a box from its centre 64 right and down) gets the fuse.
void DeepWarden::ArmStep() {
    const SheetStep step = Advance(Clock(), deepwardenactions::ArmPose);
    if (!step) return;
    if (Frame == deepwardenactions::ArmFrame) {
        if (Level* level = GameState::CurrentLevel.get()) {
            const fw::Rectangle under(fw::Trunc(Position.X), fw::Trunc(Position.Y), 2 * Half, 2 * Half);
            auto armed = levelquery::FirstWhere<RotatingPlatform>(
                *level, [&](const RotatingPlatform& p) { return deepwardenactions::Strip(p).Intersects(under); });
            if (armed) armed->ChargeTimer = FuseMs;
        }
    }
    if (step.Ended) CurrentAction = static_cast<int>(DeepWardenAction::Rest);
}

void DeepWarden::RestStep() {
    Row = 0;
    Show(Clock(), 0);
    RepeatCount += 1;
    if (RepeatCount <= RestUpdates) return;
    ActionDone = true;
    RepeatCount = 0;
}

// Eight cycles of six steps; rings of six orbs leave on the even cycles, every other ring turned by
// 30 degrees; the red tint is renewed every cycle and the platforms stop in the last one.
void DeepWarden::RingStep() {
    const SheetStep step = Advance(Clock(), deepwardenactions::RingPose);
    if (!step) return;
    if (Frame == deepwardenactions::RingFire) {
        if (GameState::TintCounter1 < deepwardenactions::RedFlashBelow)
            GameState::TintCounter1 = GameState::SharedRandom.Next(30, 90);
        const bool turned = RepeatCount % 4 == 0;
        if (RepeatCount % 2 == 0) {
            GameState::PlaySound(cue::CueDeepWardenRing, Position);
            const float first = turned ? 30.0f : 0.0f;
            for (int k = 0; k < deepwardenactions::RingShotCount; ++k) {
                const float a = (first + 60.0f * static_cast<float>(k)) * fw::Pi / 180.0f;
                auto shot =
                    std::make_shared<FoeBullet>(Position, DirectionFromAngle(a) * deepwardenactions::RingShotSpeed);
                shot->Trail = true;
                GameState::Projectiles.push_back(shot);
            }
        }
    } else if (step.Ended) {
        RepeatCount += 1;
        if (RepeatCount >= RingCycles) {
            Show(Clock(), deepwardenactions::VanishFromRing);
            CurrentAction = static_cast<int>(DeepWardenAction::Vanish);
        }
    }
    if (Frame == deepwardenactions::RingFire && RepeatCount > deepwardenactions::RingStopAfter) TurnPlatforms(0.0f);
}

void DeepWarden::Glitter() const {
    const int rate = GameState::SharedRandom.Next(4, 10);
    const float ox = static_cast<float>(GameState::SharedRandom.Next(-Half, Half));
    const float oy = static_cast<float>(GameState::SharedRandom.Next(-Half, Half));
    const float alpha = static_cast<float>(GameState::SharedRandom.Next(222, 255));
    GameState::Particles.push_back(std::make_shared<Particle>(
        Position + fw::Vector2(ox, oy), fw::Vector2(0.0f, -1.0f), 1, 1, alpha, fw::Color::White(), 1,
        kind::KindParticleRisingFleck, deepwardenactions::GlitterDepth, rate));
}

}  // namespace game
