// The warden's actions. Each one names the next: the hop vanishes, the vanish reappears over a
// platform, the appearance slams or rings, the slam hops again or winds up the fans, the fans end
// the cycle or arm a platform, and the arming rests before the table restarts the cycle.
#include <cmath>
#include <memory>
#include <numbers>

#include "combat/FoeShot24.h"
#include "combat/FoeShot27.h"
#include "combat/Particle.h"
#include "enemies/bosses/Boss101.h"
#include "fw/Cue.h"
#include "fw/SoundBank.h"
#include "level/KindNames.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/structures/RotatingPlatform.h"
#include "player/Player.h"
#include "shell/Camera.h"
#include "shell/CueNames.h"
#include "shell/MainGame.h"

namespace game {

namespace {

constexpr float kB101StepMs = 160.0f;  // most actions' frame period
constexpr float kB101WarpStepMs = 70.0f;
constexpr float kB101SlamImpactMs = 200.0f;
constexpr float kB101SlamHoldMs = 240.0f;
constexpr int kB101HopLift = 1;  // the hop leaps on this frame
constexpr float kB101HopSpeed = -6.0f;
constexpr int kB101HopLast = 5;
constexpr float kB101VanishRise = 32.0f;
constexpr int kB101VanishFromHop = 11;
constexpr int kB101VanishFromRing = 12;
constexpr int kB101TargetFrame = 1;  // the vanish picks its target on this frame
constexpr int kB101AppearLast = 12;
constexpr float kB101SlamDrop = 64.0f;
constexpr float kB101SlamSpeed = 8.0f;
constexpr int kB101SlamFall = 3;  // held while it falls
constexpr int kB101SlamImpact = 5;
constexpr int kB101SlamLast = 7;
constexpr float kB101TurnSpeed = 0.5f;
constexpr int kB101WindUpLast = 6;
constexpr int kB101FanFire = 3;
constexpr int kB101FanLast = 6;
constexpr float kB101FanSpeed = 7.0f;
constexpr float kB101FanSpread = 3.0f;
constexpr float kB101FanMuzzle = 16.0f;
constexpr int kB101ArmFrame = 4;
constexpr int kB101ArmLast = 6;
constexpr int kB101RingFire = 3;
constexpr int kB101RingLast = 5;
constexpr int kB101RingShots = 6;
constexpr float kB101RingSpeed = 6.0f;
constexpr int kB101RingStopAfter = 6;  // the platforms stop in the cycle after this many
constexpr int kB101RedFlashBelow = 10;
const fw::Rectangle kB101SlamBox(-100, -24, 200, 56);  // from the truncated centre
constexpr float kB101Shake = 10.0f;
constexpr float kB101ShakeDecay = 0.96f;
// A player near a platform (this box above it) draws the boss there.
const fw::Rectangle kB101NearPlatform(-64, -160, 300, 150);
const fw::Vector2 kB101OverPlatform(96.0f, -128.0f);
constexpr int kB101PlatformChoices = 6;
constexpr int kB101ArmStrip = 16;
constexpr float kB101GlitterDepth = 70.64559936523438f;

int kB101T(float v) { return static_cast<int>(v); }
int kB101R(int min, int max) { return MainGame::SharedRandom.Next(min, max); }

void kB101Shot27(fw::Vector2 at, fw::Vector2 velocity) {
    MainGame::Projectiles.push_back(std::make_shared<FoeShot27>(at, velocity));
}

fw::Rectangle kB101Strip(const RotatingPlatform& p) {
    return {kB101T(p.Position.X), kB101T(p.Position.Y), kB101T(p.Size.X), kB101ArmStrip};
}

}  // namespace

bool Boss101::Tick(float periodMs) {
    if (FrameTimer <= periodMs) return false;
    FrameTimer = 0.0f;
    return true;
}

bool Boss101::Act(int action, const fw::GameTime&) {
    switch (static_cast<Boss101Action>(action)) {
        case Boss101Action::Hop:
            Hop();
            return true;
        case Boss101Action::Vanish:
            VanishStep();
            return true;
        case Boss101Action::Appear:
            AppearStep();
            return true;
        case Boss101Action::Slam:
            SlamStep();
            return true;
        case Boss101Action::WindUp:
            WindUpStep();
            return true;
        case Boss101Action::FanForward:
        case Boss101Action::FanUp:
        case Boss101Action::FanDown:
            FanStep(static_cast<Boss101Action>(action));
            return true;
        case Boss101Action::Arm:
            ArmStep();
            return true;
        case Boss101Action::Rest:
            RestStep();
            return true;
        case Boss101Action::Ring:
            RingStep();
            return true;
    }
    return false;
}

// It stops the platforms, leaps on its second step, and vanishes once the leap is done.
void Boss101::Hop() {
    if (!Tick(kB101StepMs)) return;
    if (Frame == kB101HopLift) {
        Velocity.Y = kB101HopSpeed;
        TurnPlatforms(0.0f);
    }
    Frame += 1;
    if (Frame <= kB101HopLast) return;
    MainGame::PlaySound(cue::CueBoss101Vanish, Position);
    CurrentAction = static_cast<int>(Boss101Action::Vanish);
    Position.Y -= kB101VanishRise;
    Frame = kB101VanishFromHop;
}

void Boss101::VanishStep() {
    if (!Tick(kB101WarpStepMs)) return;
    Frame -= 1;
    Glitter();
    if (Frame == kB101TargetFrame) ChooseTarget();
    if (Frame != -1) return;
    MainGame::PlaySound(cue::CueBoss101Reappear, Position);
    Frame = 0;
    CurrentAction = static_cast<int>(Boss101Action::Appear);
    Position = Target;
}

// Over the platform the player is near; else a random one of the first five (0 and 1 both give the
// first). With fewer platforms than the draw needs it comes back where it vanished: the origin it
// would otherwise take lies in the room's corner wall, out of the player's reach for good.
void Boss101::ChooseTarget() {
    const fw::Vector2 here = Position;
    ChoosePlatform();
    if (Target == fw::Vector2(0.0f, 0.0f)) Target = here;
}

void Boss101::ChoosePlatform() {
    Target = fw::Vector2(0.0f, 0.0f);
    Level* level = MainGame::CurrentLevel.get();
    Player* player = MainGame::PlayerInstance.get();
    if (!level) return;
    bool found = false;
    if (player) {
        const fw::Rectangle r = player->Bounds();
        levelquery::ForEvery<RotatingPlatform>(*level, [&](RotatingPlatform& p) {
            if (found) return;
            const fw::Rectangle near(kB101T(p.Position.X) + kB101NearPlatform.X,
                                     kB101T(p.Position.Y) + kB101NearPlatform.Y, kB101NearPlatform.Width,
                                     kB101NearPlatform.Height);
            if (!near.Intersects(r)) return;
            Target = p.Position + kB101OverPlatform;
            found = true;
        });
    }
    if (Target != fw::Vector2(0.0f, 0.0f)) return;
    int n = kB101R(0, kB101PlatformChoices);
    levelquery::ForEvery<RotatingPlatform>(*level, [&](RotatingPlatform& p) {
        if (found) return;
        n -= 1;
        if (n >= 1) return;
        Target = p.Position + kB101OverPlatform;
        found = true;
    });
}

void Boss101::AppearStep() {
    if (!Tick(kB101WarpStepMs)) return;
    Frame += 1;
    Glitter();
    if (Frame <= kB101AppearLast) return;
    AppearCounter -= 1;
    if (AppearCounter < AttackPhaseFloor || kB101R(0, 10) <= 5)
        StartSlam();
    else
        StartRing();
}

void Boss101::StartSlam() {
    MainGame::PlaySound(cue::CueBoss101Drop, Position);
    Frame = 0;
    Velocity.Y = kB101SlamSpeed;
    CurrentAction = static_cast<int>(Boss101Action::Slam);
    Position.Y += kB101SlamDrop;
}

void Boss101::StartRing() {
    Frame = 0;
    CurrentAction = static_cast<int>(Boss101Action::Ring);
    MainGame::PlaySound(cue::CueBoss101RingWarn, Position);
    RepeatCount = 0;
    TurnPlatforms(kB101TurnSpeed);
}

// It hangs two steps, falls holding frame 3 until something stops it (which shows frame 4), then
// strikes the ground on frame 5.
void Boss101::SlamStep() {
    const float period = Frame <= 4 ? kB101StepMs : Frame == kB101SlamImpact ? kB101SlamImpactMs : kB101SlamHoldMs;
    if (!Tick(period)) return;
    Frame += 1;
    if (Frame == 4) Frame = kB101SlamFall;
    if (Frame == kB101SlamImpact) {
        if (MainGame::CameraInstance) MainGame::CameraInstance->Shake(kB101Shake, kB101ShakeDecay);
        const fw::Rectangle shock(kB101T(Position.X) + kB101SlamBox.X, kB101T(Position.Y) + kB101SlamBox.Y,
                                  kB101SlamBox.Width, kB101SlamBox.Height);
        Player* player = MainGame::PlayerInstance.get();
        if (player && shock.Intersects(player->Bounds())) player->TakeDamage(SlamDamage, 0, fw::Vector2(0.0f, 0.0f));
    }
    if (Frame <= kB101SlamLast) return;
    Frame = 0;
    if (AppearCounter < AttackPhaseFloor) {
        CurrentAction = static_cast<int>(Boss101Action::Hop);
        return;
    }
    TurnPlatforms(kB101TurnSpeed);
    const Player* player = MainGame::PlayerInstance.get();
    Facing = player && player->Position.X > Position.X ? 1 : -1;
    CurrentAction = static_cast<int>(Boss101Action::WindUp);
}

void Boss101::WindUpStep() {
    if (!Tick(kB101StepMs)) return;
    Frame += 1;
    if (Frame <= kB101WindUpLast) return;
    CurrentAction = static_cast<int>(Boss101Action::FanForward);
    Frame = 0;
}

void Boss101::FanStep(Boss101Action fan) {
    if (!Tick(kB101StepMs)) return;
    Frame += 1;
    if (Frame == kB101FanFire) {
        MainGame::PlaySound(cue::CueBoss101Volley, Position);
        const float f = static_cast<float>(Facing);
        const float v = kB101FanSpeed;
        const float s = kB101FanSpread;
        if (fan == Boss101Action::FanForward) {
            const fw::Vector2 at = Position + fw::Vector2(kB101FanMuzzle * f, -kB101FanMuzzle);
            for (float vy : {0.0f, s, -s}) kB101Shot27(at, fw::Vector2(v * f, vy));
        } else {
            const float dir = fan == Boss101Action::FanUp ? -1.0f : 1.0f;
            const fw::Vector2 at = Position + fw::Vector2(0.0f, kB101FanMuzzle * dir);
            for (float vx : {0.0f, -s, s}) kB101Shot27(at, fw::Vector2(vx, v * dir));
        }
    }
    if (Frame <= kB101FanLast) return;
    Frame = 0;
    if (fan != Boss101Action::FanForward) {
        EndVolley();
        return;
    }
    const Player* player = MainGame::PlayerInstance.get();
    const bool below = player && player->Position.Y > Position.Y;
    CurrentAction = static_cast<int>(below ? Boss101Action::FanDown : Boss101Action::FanUp);
}

// Every second volley ends the cycle; the others arm a platform, the fuse's sound replacing the
// shared loop.
void Boss101::EndVolley() {
    ArmToggle = !ArmToggle;
    Frame = 0;
    if (!ArmToggle) {
        ActionDone = true;
        return;
    }
    if (MainGame::LoopingCue) MainGame::LoopingCue->Stop(true);
    MainGame::LoopingCue = MainGame::SoundBank ? MainGame::SoundBank->GetCue(cue::CueBoss101Arming) : nullptr;
    if (MainGame::LoopingCue) MainGame::LoopingCue->Play();
    CurrentAction = static_cast<int>(Boss101Action::Arm);
}

// The first platform under it (a box from its centre 64 right and down) gets the fuse.
void Boss101::ArmStep() {
    if (!Tick(kB101StepMs)) return;
    Frame += 1;
    if (Frame == kB101ArmFrame) {
        if (Level* level = MainGame::CurrentLevel.get()) {
            const fw::Rectangle under(kB101T(Position.X), kB101T(Position.Y), 2 * Half, 2 * Half);
            auto armed = levelquery::FirstWhere<RotatingPlatform>(
                *level, [&](const RotatingPlatform& p) { return kB101Strip(p).Intersects(under); });
            if (armed) armed->ChargeTimer = FuseMs;
        }
    }
    if (Frame <= kB101ArmLast) return;
    CurrentAction = static_cast<int>(Boss101Action::Rest);
    Frame = 0;
}

void Boss101::RestStep() {
    Row = 0;
    Frame = 0;
    RepeatCount += 1;
    if (RepeatCount <= RestUpdates) return;
    ActionDone = true;
    RepeatCount = 0;
}

// Eight cycles of six steps; rings of six orbs leave on the even cycles, every other ring turned by
// 30 degrees; the red tint is renewed every cycle and the platforms stop in the last one.
void Boss101::RingStep() {
    if (!Tick(kB101StepMs)) return;
    Frame += 1;
    if (Frame == kB101RingFire) {
        if (MainGame::TintCounter1 < kB101RedFlashBelow) MainGame::TintCounter1 = kB101R(30, 90);
        const bool turned = RepeatCount % 4 == 0;
        if (RepeatCount % 2 == 0) {
            MainGame::PlaySound(cue::CueBoss101Ring, Position);
            const float first = turned ? 30.0f : 0.0f;
            for (int k = 0; k < kB101RingShots; ++k) {
                const float a = (first + 60.0f * static_cast<float>(k)) * std::numbers::pi_v<float> / 180.0f;
                auto shot = std::make_shared<FoeShot24>(Position, DirectionFromAngle(a) * kB101RingSpeed);
                shot->Trail = true;
                MainGame::Projectiles.push_back(shot);
            }
        }
    } else if (Frame > kB101RingLast) {
        RepeatCount += 1;
        if (RepeatCount < RingCycles) {
            Frame = 0;
        } else {
            Frame = kB101VanishFromRing;
            CurrentAction = static_cast<int>(Boss101Action::Vanish);
        }
    }
    if (Frame == kB101RingFire && RepeatCount > kB101RingStopAfter) TurnPlatforms(0.0f);
}

void Boss101::Glitter() const {
    const int rate = kB101R(4, 10);
    const float ox = static_cast<float>(kB101R(-Half, Half));
    const float oy = static_cast<float>(kB101R(-Half, Half));
    const float alpha = static_cast<float>(kB101R(222, 255));
    MainGame::Particles.push_back(std::make_shared<Particle>(Position + fw::Vector2(ox, oy), fw::Vector2(0.0f, -1.0f),
                                                             1, 1, alpha, fw::Color::White(), 1,
                                                             kind::KindParticleRisingFleck, kB101GlitterDepth, rate));
}

}  // namespace game
