// The final boss's six weapon pods and its actions. Each pod has three channels (missile launcher,
// beam, gun), each a short animation that fires at a fixed frame; the actions only start channels at
// a rhythm, so a channel fires by the rule of whatever action runs when its firing frame comes.
#include <cmath>
#include <string>

#include "combat/FoeShot10.h"
#include "combat/FoeShot16.h"
#include "combat/FoeShot18.h"
#include "combat/FoeShot19.h"
#include "combat/FoeShot20.h"
#include "enemies/bosses/Boss91.h"
#include "enemies/foes2/Foe159.h"
#include "enemies/foes2/Foe161.h"
#include "fw/Cue.h"
#include "level/Level.h"
#include "objects/features/OneShotEffect.h"
#include "player/Player.h"
#include "shell/CueNames.h"
#include "shell/MainGame.h"

namespace game {

namespace {

// Channel timers must pass these values, not just reach them, and restart from 0. At 16 ms a frame
// 40 becomes 48 ms, 80 becomes 96 and 60 becomes 64.
constexpr int kB91PLauncherFrameMs = 40;
constexpr int kB91PBeamFrameMs = 80;
constexpr int kB91PGunFrameMs = 60;
constexpr int kB91PFiringFrame = 2;
constexpr int kB91PLastChannelFrame = 10;  // launcher and gun; one less at low health
constexpr int kB91PLastBeamFrame = 9;      // one less at low health, outside the sweep
constexpr int kB91PBeamHoldFrom = 6;       // past this the beam holds on frames 5 and 6
constexpr int kB91PBeamHoldFrame = 5;
constexpr int kB91PSweepFiringFrom = 4;        // the sweep's beams fire past this frame
constexpr int kB91PAimedBeamMs = 1600;         // an aimed beam's life from its aim
constexpr int kB91PAimedBeamFiresBelow = 600;  // its shots in the last 600 ms
constexpr int kB91PSweepBeamFiresBelow = 3000;
constexpr int kB91PSweepClockDivisor = 3;      // the sweep's beams run at a third of the clock
// At 16 ms a frame the countdown loses 5, so the firing part of 3000 lasts about 600 frames, or
// 100 beam steps of 6 frames: 375 degrees, a little over a full turn.
constexpr float kB91PSweepTurn = 0.06544985f;  // 3.75 degrees a beam step
constexpr float kB91PBeamShotSpeed = 24.0f;
constexpr int kB91PRedFlashFloor = 10;
constexpr float kB91PLauncherSpeed = 4.0f;
constexpr float kB91PLauncherHeadingRight = 90.0f;
constexpr float kB91PLauncherHeadingLeft = 270.0f;
constexpr float kB91PSplitterSpeed = 8.0f;
constexpr float kB91PAimedShotSpeed = 9.0f;
constexpr float kB91PFanShotSpeed = 6.0f;
constexpr float kB91PFanHalfWidth = 0.7853982f;  // 45 degrees
constexpr float kB91PFanStep = 0.1308997f;       // 7.5 degrees
constexpr int kB91PFloorShotsRepeats = 8;        // the floor shots' general end needs more steps
constexpr int kB91PGeneralRepeats = 5;
constexpr int kB91PFloorShotsEnd = 4;
constexpr int kB91PStartedPods = 6;  // a start step past the sixth starts nothing
constexpr int kB91PHoverFrameMs = 120;
constexpr int kB91PHoverLastFrame = 3;
constexpr int kB91PHoverCycles = 3;
constexpr int kB91PMissileStepMs = 1000;
constexpr int kB91PAimedBeamStepMs = 1000;
constexpr int kB91PVolleyStepMs = 200;
constexpr int kB91PFanStepMs = 1400;
constexpr int kB91PFanLongStepMs = 1900;
constexpr int kB91PFanLongStepRepeat = 3;
constexpr int kB91PFanLongStepFromIndex = 13;  // only entries after this one take the long step
constexpr int kB91PBurstStepMs = 200;
constexpr int kB91PFloorStepMs = 1000;
constexpr int kB91PMinionStepMs = 2000;
constexpr int kB91PMinionSpawningSteps = 4;
constexpr int kB91PMinionChanceOver = 95;  // Random(100) above this: 4 in 100 each frame
constexpr int kB91PSplitterStepMs = 1600;
constexpr int kB91PFloorY = 1024;
constexpr int kB91PFloorYLowPod = 1044;  // the lower left pod aims a little deeper
constexpr int kB91PLowLeftPod = 4;
constexpr int kB91PColumnWidth = 128;
const fw::Vector2 kB91PMinionLeft(80.0f, 560.0f);
const fw::Vector2 kB91PMinionRight(1200.0f, 560.0f);
constexpr float kB91PHopperSpeed = 2.0f;
constexpr int kB91PHornetActive = 1;

int kB91PR(int min, int max) { return MainGame::SharedRandom.Next(min, max); }

fw::Vector2 kB91PAlong(float angle, float speed) { return Enemy::DirectionFromAngle(angle) * speed; }

void kB91PFire(std::shared_ptr<Projectile> shot) { MainGame::Projectiles.push_back(std::move(shot)); }

// The loop is paused between sweeps; a stopped or never started loop plays from its start.
void kB91PSoundBossLoop() {
    const auto cue = MainGame::BossLoopCue;
    if (!cue) return;
    if (cue->IsPaused())
        cue->Resume();
    else if (!cue->IsPlaying())
        cue->Play();
}

void kB91PRaiseRedFlash() {
    // A flash that still has 10 or more to go is left alone, so six beams stepping together don't
    // keep restarting it.
    if (MainGame::TintCounter1 < kB91PRedFlashFloor) MainGame::TintCounter1 = kB91PR(30, 90);
}

void kB91PAddFoe(std::shared_ptr<Enemy> foe) {
    // Without a level the foe is dropped.
    if (Level* level = MainGame::CurrentLevel.get()) level->Foes.push_back(std::move(foe));
}

}  // namespace

fw::Vector2 Boss91::Emitter(int pod) const {
    const fw::Vector2 base(std::trunc(Position.X), std::trunc(Position.Y));
    return base + EmitterOffsets[static_cast<size_t>(pod)];
}

namespace {

float kB91PAimFrom(fw::Vector2 from, fw::Vector2 to) {
    // 0 points up and angles grow clockwise: y is subtracted the other way round because it grows
    // downward. A target straight to the right gives a quarter turn.
    return static_cast<float>(std::atan2(static_cast<double>(to.X - from.X), static_cast<double>(from.Y - to.Y)));
}

fw::Vector2 kB91PPlayerCentre() {
    const Player* player = MainGame::PlayerInstance.get();
    // With no player the aim goes to the world's origin.
    if (!player) return {};
    return {std::trunc(player->Position.X) + 32.0f, std::trunc(player->Position.Y) + 32.0f};
}

}  // namespace

float Boss91::AimAtPlayer(int pod) const { return kB91PAimFrom(Emitter(pod), kB91PPlayerCentre()); }

float Boss91::AimAtFloor(int pod) const {
    // Integer division snaps the player's centre to the left edge of its 128 wide column: 700 /
    // 128 is 5, so the shot aims at x 640.
    const int column = static_cast<int>(kB91PPlayerCentre().X) / kB91PColumnWidth * kB91PColumnWidth;
    const int floor = pod == kB91PLowLeftPod ? kB91PFloorYLowPod : kB91PFloorY;
    return kB91PAimFrom(Emitter(pod), fw::Vector2(static_cast<float>(column), static_cast<float>(floor)));
}

void Boss91::RunPods(int ms) {
    const bool sweep = IsAction(Boss91Action::Sweep);
    for (int k = 0; k < Pods; ++k) {
        // Counted down before StepBeam, which tests this frame's value. The division is whole: 16
        // ms takes off 5. The result may end a little below 0, so the tests ask for above 0.
        if (BeamCountdown[k] > 0) BeamCountdown[k] -= sweep ? ms / kB91PSweepClockDivisor : ms;
        StepLauncher(k, ms);
        StepBeam(k, ms);
        StepGun(k, ms);
    }
}

void Boss91::StepLauncher(int k, int ms) {
    if (LauncherFrame[k] < 0) return;
    LauncherTimer[k] += ms;
    if (LauncherTimer[k] <= kB91PLauncherFrameMs) return;
    LauncherTimer[k] = 0;
    // The frame rises one at a time from 0, so the shot leaves once in each run. It starts out
    // level toward its own side, wherever the player is.
    if (++LauncherFrame[k] == kB91PFiringFrame) {
        const bool right = k < Pods / 2;
        kB91PFire(std::make_shared<FoeShot18>(Emitter(k),
                                              fw::Vector2(right ? kB91PLauncherSpeed : -kB91PLauncherSpeed, 0.0f),
                                              right ? kB91PLauncherHeadingRight : kB91PLauncherHeadingLeft));
    }
    // At low health the channel ends one frame sooner, at 9, and is free for a new start.
    if (LauncherFrame[k] >= kB91PLastChannelFrame - (LowHealth() ? 1 : 0)) LauncherFrame[k] = IdleChannel;
}

void Boss91::StepBeam(int k, int ms) {
    if (BeamFrame[k] < 0) return;
    BeamFrameTimer[k] += ms;
    if (BeamFrameTimer[k] <= kB91PBeamFrameMs) return;
    BeamFrameTimer[k] = 0;
    const int frame = ++BeamFrame[k];
    int last = kB91PLastBeamFrame;
    if (!IsAction(Boss91Action::Sweep)) {
        if (frame == kB91PFiringFrame) {
            kB91PRaiseRedFlash();
            // The aim is taken once here and held. At 16 ms a frame, steps come 96 ms apart, so
            // the countdown is between 0 and 600 at six of them, from 544 to 64: six shots along
            // one line.
            BeamCountdown[k] = kB91PAimedBeamMs;
            BeamAngle[k] = AimAtPlayer(k);
            if (Level* level = MainGame::CurrentLevel.get())
                level->Objects.push_back(std::make_shared<OneShotEffect>(kB91PPlayerCentre()));
            MainGame::PlaySound(cue::CueBoss91Aim, Position);
        }
        if (BeamCountdown[k] > 0 && BeamCountdown[k] < kB91PAimedBeamFiresBelow)
            kB91PFire(std::make_shared<FoeShot16>(Emitter(k), kB91PAlong(BeamAngle[k], kB91PBeamShotSpeed)));
        if (LowHealth()) --last;
    } else if (frame > kB91PSweepFiringFrom) {
        kB91PRaiseRedFlash();
        if (BeamCountdown[k] > 0 && BeamCountdown[k] < kB91PSweepBeamFiresBelow) {
            // Turned before the shot is made, so shot and drawn beam share the new angle.
            BeamAngle[k] += kB91PSweepTurn;
            // All six pods come through here; the flag lets the first one start the sound for the
            // rest.
            if (!LoopCueOn) {
                kB91PSoundBossLoop();
                LoopCueOn = true;
            }
            kB91PFire(std::make_shared<FoeShot16>(Emitter(k), kB91PAlong(BeamAngle[k], kB91PBeamShotSpeed)));
        }
    }
    // Must come before the end test: frame 7 goes back to 5 while the countdown runs, so the beam
    // cannot reach its last frame early.
    if (BeamFrame[k] > kB91PBeamHoldFrom && BeamCountdown[k] > 0) BeamFrame[k] = kB91PBeamHoldFrame;
    if (BeamFrame[k] >= last) BeamFrame[k] = IdleChannel;
}

void Boss91::StepGun(int k, int ms) {
    if (GunFrame[k] < 0) return;
    GunTimer[k] += ms;
    if (GunTimer[k] <= kB91PGunFrameMs) return;
    GunTimer[k] = 0;
    if (++GunFrame[k] == kB91PFiringFrame) FireGun(k);
    if (GunFrame[k] >= kB91PLastChannelFrame - (LowHealth() ? 1 : 0)) GunFrame[k] = IdleChannel;
}

void Boss91::FireGun(int k) {
    const fw::Vector2 at = Emitter(k);
    if (IsAction(Boss91Action::Splitters)) {
        MainGame::PlaySound(cue::CueBoss91Splitter, Position);
        kB91PFire(std::make_shared<FoeShot19>(
            at, fw::Vector2(k < Pods / 2 ? kB91PSplitterSpeed : -kB91PSplitterSpeed, 0.0f)));
        return;
    }
    const float aim = AimAtPlayer(k);
    if (IsAction(Boss91Action::Bursts)) {
        MainGame::PlaySound(cue::CueBoss91Burst, Position);
        kB91PFire(std::make_shared<FoeShot10>(at, kB91PAlong(aim, kB91PAimedShotSpeed)));
    } else if (IsAction(Boss91Action::FloorShots)) {
        // A second count for the same gun, on top of the one in StartChannel; the early end in
        // TestActionEnd relies on it.
        ++RepeatCount;
        MainGame::PlaySound(cue::CueBoss91FloorShot, Position);
        kB91PFire(std::make_shared<FoeShot20>(at, kB91PAlong(AimAtFloor(k), kB91PAimedShotSpeed)));
    } else {
        MainGame::PlaySound(cue::CueBoss91Fan, Position);
        // Twelve steps of 7.5 degrees span the 90 around the aim, so float rounding decides
        // whether the far edge itself gets a shot.
        for (float w = aim - kB91PFanHalfWidth; w < aim + kB91PFanHalfWidth; w += kB91PFanStep)
            kB91PFire(std::make_shared<FoeShot10>(at, kB91PAlong(w, kB91PFanShotSpeed)));
    }
}

// Every `period` ms on the one step clock all actions share.
bool Boss91::EveryMs(int ms, int period) {
    // The excess over the period is dropped: 1000 ms at 16 ms a frame comes every 63 frames, or
    // 1008 ms. A second call in one frame would count the time twice.
    StepTimer += ms;
    if (StepTimer <= period) return false;
    StepTimer = 0;
    return true;
}

void Boss91::StartChannel(std::array<int, Pods>& frames) {
    // The repeat count doubles as the pod number, so six steps light pods 0 to 5, the right side
    // first. After the sixth it is 6, just over the 5 that TestActionEnd asks for.
    if (RepeatCount >= 0 && RepeatCount < kB91PStartedPods) frames[static_cast<size_t>(RepeatCount)] = 0;
    ++RepeatCount;
}

bool Boss91::Act(int action, const fw::GameTime& gameTime) {
    const int ms = ElapsedMs(gameTime);
    switch (static_cast<Boss91Action>(action)) {
        case Boss91Action::Hover:
            // Ends itself: the repeat count passes 3 on the fourth round of four frames, so after
            // 16 steps of over 120 ms, about two seconds.
            if (FrameTimer > static_cast<float>(kB91PHoverFrameMs)) {
                FrameTimer = 0.0f;
                if (++Frame > kB91PHoverLastFrame) {
                    Frame = 0;
                    ++RepeatCount;
                }
                if (RepeatCount > kB91PHoverCycles) ActionDone = true;
            }
            break;
        case Boss91Action::Missiles:
            if (EveryMs(ms, kB91PMissileStepMs)) {
                const Player* player = MainGame::PlayerInstance.get();
                // The upper bound of the random range is left out: pods 0 to 2 on the right, 3 to
                // 5 on the left. Without a player the left side fires.
                const bool right = player && player->Position.X > Position.X;
                LauncherFrame[static_cast<size_t>(right ? kB91PR(0, 3) : kB91PR(3, 6))] = 0;
                ++RepeatCount;
            }
            break;
        case Boss91Action::AimedBeams:
            if (EveryMs(ms, kB91PAimedBeamStepMs)) StartChannel(BeamFrame);
            break;
        case Boss91Action::Sweep:
            // Counts frames, so it passes 5 almost at once and the sweep then lasts until the last
            // channel is idle.
            ++RepeatCount;
            break;
        case Boss91Action::BeamVolley:
            if (EveryMs(ms, kB91PVolleyStepMs)) StartChannel(BeamFrame);
            break;
        case Boss91Action::Fans: {
            // Adds half a second before pod 3, the first on the left, in the later table entries.
            const bool longStep = RepeatCount == kB91PFanLongStepRepeat && ActionIndex > kB91PFanLongStepFromIndex;
            if (EveryMs(ms, longStep ? kB91PFanLongStepMs : kB91PFanStepMs)) StartChannel(GunFrame);
            break;
        }
        case Boss91Action::Bursts:
            if (EveryMs(ms, kB91PBurstStepMs)) StartChannel(GunFrame);
            break;
        case Boss91Action::FloorShots:
            if (EveryMs(ms, kB91PFloorStepMs)) StartChannel(GunFrame);
            break;
        case Boss91Action::Minions:
            // Foes can come during the first four steps, about 8 seconds; the action runs to the
            // sixth, which leaves a pause of about 4.
            SpawnMinions();
            if (EveryMs(ms, kB91PMinionStepMs)) ++RepeatCount;
            break;
        case Boss91Action::Splitters:
            if (EveryMs(ms, kB91PSplitterStepMs)) StartChannel(GunFrame);
            break;
        default:
            // 3 (taken over by the sequencer at once), 4 and anything else: the frame logs it and
            // moves the table on, so such an entry cannot hold the fight.
            return false;
    }
    return true;
}

void Boss91::SpawnMinions() {
    if (RepeatCount < 0 || RepeatCount >= kB91PMinionSpawningSteps) return;
    if (MainGame::SharedRandom.Next(100) <= kB91PMinionChanceOver) return;
    // Both sides get a foe on the same roll, each choosing its own kind and heading inward.
    for (const bool left : {true, false}) {
        const fw::Vector2 at = left ? kB91PMinionLeft : kB91PMinionRight;
        if (MainGame::SharedRandom.Next(2) > 0) {
            auto hopper = std::make_shared<Foe159>(at);
            hopper->Velocity.X = left ? kB91PHopperSpeed : -kB91PHopperSpeed;
            kB91PAddFoe(hopper);
        } else {
            auto hornet = std::make_shared<Foe161>(at);
            // Speeds are 15 to 24 from the left and -25 to -16 from the right.
            hornet->Velocity.X = static_cast<float>(left ? kB91PR(15, 25) : kB91PR(-25, -15));
            hornet->Row = kB91PHornetActive;  // awake at once, without its waking frames
            kB91PAddFoe(hornet);
        }
    }
}

void Boss91::TestActionEnd() {
    bool idle = true;
    // Waiting for idle channels keeps a late shot from firing by the next action's rule.
    for (int k = 0; k < Pods; ++k)
        if (BeamFrame[k] != IdleChannel || LauncherFrame[k] != IdleChannel || GunFrame[k] != IdleChannel) idle = false;
    const int needed = IsAction(Boss91Action::FloorShots) ? kB91PFloorShotsRepeats : kB91PGeneralRepeats;
    if (RepeatCount > needed && idle) ActionDone = true;
    // Doesn't wait for idle channels. Starts and shots both count, so from 0 pod 0 makes it 2, pod
    // 2 makes it 4, and the start of pod 4 makes it 5 and ends the action.
    if (IsAction(Boss91Action::FloorShots) && RepeatCount > kB91PFloorShotsEnd) ActionDone = true;
}

}  // namespace game
