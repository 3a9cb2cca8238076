// The final boss's six weapon pods and its actions. Each pod has three channels (missile launcher,
// beam, gun), each a short animation that fires at a fixed frame; the actions only start channels at
// a rhythm, so a channel fires by the rule of whatever action runs when its firing frame comes.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combat/AimedRay.h"
#include "combat/BossOrb.h"
#include "combat/FusedShell.h"
#include "combat/LargeBossOrb.h"
#include "combat/LongBossMissile.h"
#include "enemies/bosses/FinalFortress.h"
#include "enemies/contact/DartingHornet.h"
#include "enemies/contact/SwarmHopper.h"
#include "fw/Cue.h"
#include "level/Level.h"
#include "names/CueNames.h"
#include "objects/features/OneShotEffect.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace fortresspods {

// The channel clocks test with > and restart from zero, dropping what is left over, so a real step
// is longer than its constant. At 16 ms an update, 40 gives a step every third update (48 ms) and
// 60 every fourth (64 ms).
constexpr int LauncherFrameMs = 40;
constexpr int GunFrameMs = 60;
constexpr int ChannelFiringFrame = 2;
constexpr int LastChannelFrame = 10;  // launcher and gun; one less at low health
constexpr int AimedBeamMs = 1600;     // an aimed beam's life from its aim
constexpr float PodBeamShotSpeed = 24.0f;
constexpr int RedFlashFloor = 10;
constexpr float LauncherSpeed = 4.0f;
constexpr float LauncherHeadingRight = 90.0f;
constexpr float LauncherHeadingLeft = 270.0f;
constexpr float SplitterSpeed = 8.0f;
constexpr float AimedShotSpeed = 9.0f;
constexpr float FanShotSpeed = 6.0f;
constexpr float FanHalfWidth = 0.7853982f;  // 45 degrees
constexpr float FanStepAngle = 0.1308997f;  // 7.5 degrees
constexpr int FloorShotsRepeats = 8;        // the floor shots' general end needs more steps
constexpr int GeneralRepeats = 5;
constexpr int FloorShotsEnd = 4;
constexpr int StartedPods = 6;  // a start step past the sixth starts nothing
constexpr int HoverFrameMs = 120;
constexpr int HoverLastFrame = 3;
constexpr int HoverCycles = 3;
// The hover's frames in a loop on the fighting frame's clock, counted by the repeat count.
constexpr SheetAnimation HoverPose{.FrameMs = static_cast<float>(HoverFrameMs), .Last = HoverLastFrame};
constexpr int MissileStepMs = 1000;
constexpr int AimedBeamStepMs = 1000;
constexpr int VolleyStepMs = 200;
constexpr int FanStepMs = 1400;
constexpr int FanLongStepMs = 1900;
constexpr int FanLongStepRepeat = 3;
constexpr int FanLongStepFromIndex = 13;  // only entries after this one take the long step
constexpr int BurstStepMs = 200;
constexpr int FloorStepMs = 1000;
constexpr int MinionStepMs = 2000;
constexpr int MinionSpawningSteps = 4;
constexpr int MinionChanceOver = 95;  // Random(100) above this: 4 in 100 each frame
constexpr int SplitterStepMs = 1600;
constexpr int FloorY = 1024;
constexpr int FloorYLowPod = 1044;  // the lower left pod aims a little deeper
constexpr int LowLeftPod = 4;
constexpr int ColumnWidth = 128;
const fw::Vector2 MinionLeft(80.0f, 560.0f);
const fw::Vector2 MinionRight(1200.0f, 560.0f);
constexpr float HopperSpeed = 2.0f;
constexpr int HornetActive = 1;

fw::Vector2 PAlong(float angle, float speed) { return Enemy::DirectionFromAngle(angle) * speed; }

void PFire(std::shared_ptr<Projectile> shot) { GameState::Projectiles.push_back(std::move(shot)); }

// The loop is paused between sweeps; a stopped or never started loop plays from its start.
void PSoundBossLoop() {
    const auto cue = GameState::BossLoopCue;
    if (!cue) return;
    if (cue->IsPaused())
        cue->Resume();
    else if (!cue->IsPlaying())
        cue->Play();
}

// A counter still at the floor or above is left alone, so several beams firing together do not
// keep restarting the flash.
void PRaiseRedFlash() {
    if (GameState::TintCounter1 < RedFlashFloor) GameState::TintCounter1 = GameState::SharedRandom.Next(30, 90);
}

void PAddFoe(std::shared_ptr<Enemy> foe) {
    if (Level* level = GameState::CurrentLevel.get()) level->Foes.push_back(std::move(foe));
}

}  // namespace fortresspods
}  // namespace

// Where a pod's shots start. The position is cut to whole pixels before the offset is added, and
// both forecasts repeat that cut so their start points match. The pod number is not checked.
fw::Vector2 FinalFortress::Emitter(int pod) const {
    const fw::Vector2 base(std::trunc(Position.X), std::trunc(Position.Y));
    return base + EmitterOffsets[static_cast<size_t>(pod)];
}

namespace {
namespace fortresspods {

// The atan2 arguments are swapped and y is reversed because screen y grows downward, so the angle
// is in radians clockwise from straight up. A target 100 to the right at the same height gives
// atan2(100, 0), a quarter turn.
float PAimFrom(fw::Vector2 from, fw::Vector2 to) {
    return static_cast<float>(std::atan2(static_cast<double>(to.X - from.X), static_cast<double>(from.Y - to.Y)));
}

// With no player this returns a default vector, so callers aim at that point and need no null
// test.
fw::Vector2 PPlayerCentre() {
    const Player* player = GameState::PlayerInstance.get();
    if (!player) return {};
    return {std::trunc(player->Position.X) + playertuning::BodyHalf,
            std::trunc(player->Position.Y) + playertuning::BodyHalf};
}

}  // namespace fortresspods
}  // namespace

float FinalFortress::AimAtPlayer(int pod) const {
    return fortresspods::PAimFrom(Emitter(pod), fortresspods::PPlayerCentre());
}

// Aims at the left edge of the column that holds the player's centre, not at the player. The
// integer division drops the remainder: a centre at x 700 is in column 5, so the target x is 640.
float FinalFortress::AimAtFloor(int pod) const {
    const int column =
        static_cast<int>(fortresspods::PPlayerCentre().X) / fortresspods::ColumnWidth * fortresspods::ColumnWidth;
    const int floor = pod == fortresspods::LowLeftPod ? fortresspods::FloorYLowPod : fortresspods::FloorY;
    return fortresspods::PAimFrom(Emitter(pod), fw::Vector2(static_cast<float>(column), static_cast<float>(floor)));
}

void FinalFortress::RunPods(int ms) {
    const bool sweep = IsAction(FinalFortressAction::Sweep);
    for (int k = 0; k < Pods; ++k) {
        // The countdown drops before StepBeam reads it, and BeamFiringsAhead copies this order. It
        // can pass below zero, which is why its readers test for more than 0.
        if (BeamCountdown[k] > 0) BeamCountdown[k] -= sweep ? ms / SweepClockDivisor : ms;
        StepLauncher(k, ms);
        StepBeam(k, ms);
        StepGun(k, ms);
    }
}

// A frame below zero is an idle channel, and setting it to 0 starts one. The step that idles the
// channel has also zeroed its timer, so the next start gets a full first frame.
void FinalFortress::StepLauncher(int k, int ms) {
    if (LauncherFrame[k] < 0) return;
    LauncherTimer[k] += ms;
    if (LauncherTimer[k] <= fortresspods::LauncherFrameMs) return;
    LauncherTimer[k] = 0;
    if (++LauncherFrame[k] == fortresspods::ChannelFiringFrame) {
        const bool right = k < Pods / 2;
        fortresspods::PFire(std::make_shared<LongBossMissile>(
            Emitter(k), fw::Vector2(right ? fortresspods::LauncherSpeed : -fortresspods::LauncherSpeed, 0.0f),
            right ? fortresspods::LauncherHeadingRight : fortresspods::LauncherHeadingLeft));
    }
    // This needs >=, because LowHealth can turn true between two steps: a channel already on frame
    // 9 then goes to 10, past the shorter end, and must still go idle.
    if (LauncherFrame[k] >= fortresspods::LastChannelFrame - (LowHealth() ? 1 : 0)) LauncherFrame[k] = IdleChannel;
}

// Aimed and sweep beams share this channel. An aimed beam takes its angle and countdown on the
// firing frame; a sweep beam sets no countdown here and only turns the angle it has, so both must
// be in place before its frames pass SweepFiringFrom. Rays leave once per animation step, not once
// per update.
void FinalFortress::StepBeam(int k, int ms) {
    if (BeamFrame[k] < 0) return;
    BeamFrameTimer[k] += ms;
    if (BeamFrameTimer[k] <= BeamFrameMs) return;
    BeamFrameTimer[k] = 0;
    const int frame = ++BeamFrame[k];
    int last = LastBeamChannelFrame;
    if (!IsAction(FinalFortressAction::Sweep)) {
        if (frame == fortresspods::ChannelFiringFrame) {
            fortresspods::PRaiseRedFlash();
            BeamCountdown[k] = fortresspods::AimedBeamMs;
            // The aim is taken once. Later steps fire along this stored angle, so the beam does
            // not follow a player who moves on.
            BeamAngle[k] = AimAtPlayer(k);
            if (Level* level = GameState::CurrentLevel.get())
                level->Objects.push_back(std::make_shared<OneShotEffect>(fortresspods::PPlayerCentre()));
            GameState::PlaySound(cue::CueFinalFortressAim, Position);
        }
        if (BeamCountdown[k] > 0 && BeamCountdown[k] < AimedBeamFiresBelow)
            fortresspods::PFire(std::make_shared<AimedRay>(
                Emitter(k), fortresspods::PAlong(BeamAngle[k], fortresspods::PodBeamShotSpeed)));
        if (LowHealth()) --last;
    } else if (frame > SweepFiringFrom) {
        fortresspods::PRaiseRedFlash();
        if (BeamCountdown[k] > 0 && BeamCountdown[k] < SweepBeamFiresBelow) {
            // The turn comes before the shot, so even the first ray lies one SweepTurn past the
            // starting angle.
            BeamAngle[k] += SweepTurn;
            if (!LoopCueOn) {
                fortresspods::PSoundBossLoop();
                LoopCueOn = true;
            }
            fortresspods::PFire(std::make_shared<AimedRay>(
                Emitter(k), fortresspods::PAlong(BeamAngle[k], fortresspods::PodBeamShotSpeed)));
        }
    }
    // While the countdown runs, frames past BeamHoldFrom fall back to BeamHoldFrame, so the firing
    // pose repeats for as long as the beam lives. This must come before the end test, or a live
    // beam could reach its last frame and go idle.
    if (BeamFrame[k] > BeamHoldFrom && BeamCountdown[k] > 0) BeamFrame[k] = BeamHoldFrame;
    if (BeamFrame[k] >= last) BeamFrame[k] = IdleChannel;
}

// StepBeam's clock and rules on copies: the frames a pod's beam fires and the angle it fires along.
std::vector<FinalFortress::BeamFiring> FinalFortress::BeamFiringsAhead(int frames, int frameMs) const {
    // The forecast takes the current action and health as fixed and follows only channels already
    // running; pods the action would start later are not in it. Its steps must stay the same as
    // those in RunPods and StepBeam.
    const bool sweep = IsAction(FinalFortressAction::Sweep);
    const std::vector<fw::Vector2> track = TrackAhead(frames);
    std::vector<BeamFiring> out;
    for (int k = 0; k < Pods; ++k) {
        int frame = BeamFrame[k], timer = BeamFrameTimer[k], countdown = BeamCountdown[k];
        float angle = BeamAngle[k];
        bool aimKnown = true;
        for (int t = 1; t <= frames && frame >= 0; ++t) {
            if (countdown > 0) countdown -= sweep ? frameMs / SweepClockDivisor : frameMs;
            timer += frameMs;
            if (timer <= BeamFrameMs) continue;
            timer = 0;
            ++frame;
            int last = LastBeamChannelFrame;
            // The pods fire before it moves in its frame: from where the frame before left it.
            const fw::Vector2 at = track[static_cast<size_t>(t - 1)];
            const fw::Vector2 from = fw::Vector2(std::trunc(at.X), std::trunc(at.Y)) + EmitterOffsets[k];
            if (!sweep) {
                if (frame == fortresspods::ChannelFiringFrame) {
                    countdown = fortresspods::AimedBeamMs;
                    // An aim still to come depends on where the player will be then, so this pod
                    // adds no entries from here on.
                    aimKnown = false;
                }
                if (aimKnown && countdown > 0 && countdown < AimedBeamFiresBelow) out.push_back({t, k, from, angle});
                if (LowHealth()) --last;
            } else if (frame > SweepFiringFrom && countdown > 0 && countdown < SweepBeamFiresBelow) {
                angle += SweepTurn;
                out.push_back({t, k, from, angle});
            }
            if (frame > BeamHoldFrom && countdown > 0) frame = BeamHoldFrame;
            if (frame >= last) frame = IdleChannel;
        }
    }
    // Entries were added pod by pod. The stable sort puts them in time order and keeps rising pod
    // numbers within a frame, the order in which RunPods fires them.
    std::stable_sort(out.begin(), out.end(),
                     [](const BeamFiring& a, const BeamFiring& b) { return a.Frame < b.Frame; });
    return out;
}

// StepGun's clock on copies: the frames a pod's gun fires and where from.
std::vector<FinalFortress::GunFiring> FinalFortress::GunFiringsAhead(int frames, int frameMs) const {
    // A gun fires once per run, so a pod adds at most one entry, and a gun already on its firing
    // frame or later adds none.
    const std::vector<fw::Vector2> track = TrackAhead(frames);
    std::vector<GunFiring> out;
    const int last = fortresspods::LastChannelFrame - (LowHealth() ? 1 : 0);
    for (int k = 0; k < Pods; ++k) {
        int frame = GunFrame[k], timer = GunTimer[k];
        for (int t = 1; t <= frames && frame >= 0; ++t) {
            timer += frameMs;
            if (timer <= fortresspods::GunFrameMs) continue;
            timer = 0;
            if (++frame == fortresspods::ChannelFiringFrame) {
                // The pods fire before it moves in its frame: from where the frame before left it.
                const fw::Vector2 at = track[static_cast<size_t>(t - 1)];
                out.push_back({t, k, fw::Vector2(std::trunc(at.X), std::trunc(at.Y)) + EmitterOffsets[k]});
            }
            if (frame >= last) frame = IdleChannel;
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const GunFiring& a, const GunFiring& b) { return a.Frame < b.Frame; });
    return out;
}

// The action is read when the gun fires, not when its channel starts. A gun started by the bursts
// that reaches its firing frame during the hover takes the default and fires a fan. The splitters'
// empty volley leaves Aimed unset, which sends FireGun to its shells.
FinalFortress::GunVolley FinalFortress::GunVolleyOf(int action) {
    switch (static_cast<FinalFortressAction>(action)) {
        case FinalFortressAction::Splitters:
            return {};
        case FinalFortressAction::Bursts:
            return {.Aimed = true, .Speed = fortresspods::AimedShotSpeed};
        case FinalFortressAction::FloorShots:
            return {.Aimed = true, .AtFloor = true, .Speed = fortresspods::AimedShotSpeed};
        default:
            return {.Aimed = true, .Fan = true, .Speed = fortresspods::FanShotSpeed};
    }
}

std::vector<float> FinalFortress::GunVolley::AnglesFrom(float aim) const {
    if (!Aimed) return {};
    if (!Fan) return {aim};
    std::vector<float> angles;
    // Twelve steps of 7.5 degrees span the 90 degrees. The bound is strict but w is a running
    // float sum, so rounding decides whether the far edge gets a shot; nothing should count on an
    // exact number.
    for (float w = aim - fortresspods::FanHalfWidth; w < aim + fortresspods::FanHalfWidth;
         w += fortresspods::FanStepAngle)
        angles.push_back(w);
    return angles;
}

void FinalFortress::StepGun(int k, int ms) {
    if (GunFrame[k] < 0) return;
    GunTimer[k] += ms;
    if (GunTimer[k] <= fortresspods::GunFrameMs) return;
    GunTimer[k] = 0;
    if (++GunFrame[k] == fortresspods::ChannelFiringFrame) FireGun(k);
    if (GunFrame[k] >= fortresspods::LastChannelFrame - (LowHealth() ? 1 : 0)) GunFrame[k] = IdleChannel;
}

void FinalFortress::FireGun(int k) {
    const fw::Vector2 at = Emitter(k);
    const GunVolley volley = GunVolleyOf(CurrentAction);
    if (!volley.Aimed) {
        GameState::PlaySound(cue::CueFinalFortressSplitter, Position);
        fortresspods::PFire(std::make_shared<FusedShell>(
            at, fw::Vector2(k < Pods / 2 ? fortresspods::SplitterSpeed : -fortresspods::SplitterSpeed, 0.0f)));
        return;
    }
    if (volley.AtFloor) {
        // A floor shot counts twice, in StartChannel and again here. From a count of 0, pod 0
        // starts (1) and fires (2), the next step starts pod 2 (3), which fires (4), and the third
        // starts pod 4 (5). The odd pods are passed over.
        ++RepeatCount;
        GameState::PlaySound(cue::CueFinalFortressFloorShot, Position);
        for (const float angle : volley.AnglesFrom(AimAtFloor(k)))
            fortresspods::PFire(std::make_shared<LargeBossOrb>(at, fortresspods::PAlong(angle, volley.Speed)));
        return;
    }
    GameState::PlaySound(volley.Fan ? cue::CueFinalFortressFan : cue::CueFinalFortressBurst, Position);
    for (const float angle : volley.AnglesFrom(AimAtPlayer(k)))
        fortresspods::PFire(std::make_shared<BossOrb>(at, fortresspods::PAlong(angle, volley.Speed)));
}

// Every `period` ms on the one step clock all actions share.
bool FinalFortress::EveryMs(int ms, int period) {
    // The remainder is dropped: with 16 ms updates a 1000 ms period comes round on the 63rd
    // update, at 1008 ms. Each call adds the elapsed time, so an action may call this only once
    // per update.
    StepTimer += ms;
    if (StepTimer <= period) return false;
    StepTimer = 0;
    return true;
}

// RepeatCount doubles as the number of the next pod, so the steps go through pods 0 to 5 in order.
// It keeps counting after the last pod because TestActionEnd reads it too.
void FinalFortress::StartChannel(std::array<int, Pods>& frames) {
    if (RepeatCount >= 0 && RepeatCount < fortresspods::StartedPods) frames[static_cast<size_t>(RepeatCount)] = 0;
    ++RepeatCount;
}

bool FinalFortress::Act(int action, const fw::GameTime& gameTime) {
    const int ms = ElapsedMs(gameTime);
    switch (static_cast<FinalFortressAction>(action)) {
        case FinalFortressAction::Hover:
            // No elapsed time is passed, because FrameTimer already runs on the fight's clock and
            // would otherwise count it twice. From a count of 0, the fourth finished loop ends the
            // hover, after 16 frames of 120 ms.
            if (const SheetStep step = Advance(FrameTimer, Frame, fortresspods::HoverPose, 0.0f)) {
                if (step.Ended) ++RepeatCount;
                if (RepeatCount > fortresspods::HoverCycles) ActionDone = true;
            }
            break;
        case FinalFortressAction::Missiles:
            if (EveryMs(ms, fortresspods::MissileStepMs)) {
                const Player* player = GameState::PlayerInstance.get();
                // The pod is drawn from the half that fires toward the player; without a player
                // the left half is used. A pod can be drawn again, and its launcher then starts
                // over.
                const bool right = player && player->Position.X > Position.X;
                LauncherFrame[static_cast<size_t>(right ? GameState::SharedRandom.Next(0, 3)
                                                        : GameState::SharedRandom.Next(3, 6))] = 0;
                ++RepeatCount;
            }
            break;
        case FinalFortressAction::AimedBeams:
            if (EveryMs(ms, fortresspods::AimedBeamStepMs)) StartChannel(BeamFrame);
            break;
        case FinalFortressAction::Sweep:
            // Counts updates here, not steps. After six of them the count no longer holds the
            // sweep, and it lasts until the channels are idle.
            ++RepeatCount;
            break;
        case FinalFortressAction::BeamVolley:
            if (EveryMs(ms, fortresspods::VolleyStepMs)) StartChannel(BeamFrame);
            break;
        case FinalFortressAction::Fans: {
            // Three guns have started at this count, so the long step is the wait before the
            // fourth. The period goes back to the short one as soon as StartChannel raises the
            // count.
            const bool longStep =
                RepeatCount == fortresspods::FanLongStepRepeat && ActionIndex > fortresspods::FanLongStepFromIndex;
            if (EveryMs(ms, longStep ? fortresspods::FanLongStepMs : fortresspods::FanStepMs)) StartChannel(GunFrame);
            break;
        }
        case FinalFortressAction::Bursts:
            if (EveryMs(ms, fortresspods::BurstStepMs)) StartChannel(GunFrame);
            break;
        case FinalFortressAction::FloorShots:
            if (EveryMs(ms, fortresspods::FloorStepMs)) StartChannel(GunFrame);
            break;
        case FinalFortressAction::Minions:
            // Rolled on every update, not once per step. Spawning stops at a count of 4, after
            // about 8 seconds, but the general end needs 6, so about 4 seconds follow without new
            // foes.
            SpawnMinions();
            if (EveryMs(ms, fortresspods::MinionStepMs)) ++RepeatCount;
            break;
        case FinalFortressAction::Splitters:
            if (EveryMs(ms, fortresspods::SplitterStepMs)) StartChannel(GunFrame);
            break;
        default:
            // 3 (taken over by the sequencer at once), 4 and anything else: the frame logs it and
            // moves the table on, so such an entry cannot hold the fight.
            return false;
    }
    return true;
}

void FinalFortress::SpawnMinions() {
    if (RepeatCount < 0 || RepeatCount >= fortresspods::MinionSpawningSteps) return;
    if (GameState::SharedRandom.Next(100) <= fortresspods::MinionChanceOver) return;
    // One lucky roll brings a pair, one foe from each side heading inward. The kind is drawn
    // separately for each, so a pair can be mixed.
    for (const bool left : {true, false}) {
        const fw::Vector2 at = left ? fortresspods::MinionLeft : fortresspods::MinionRight;
        if (GameState::SharedRandom.Next(2) > 0) {
            auto hopper = std::make_shared<SwarmHopper>(at);
            hopper->Velocity.X = left ? fortresspods::HopperSpeed : -fortresspods::HopperSpeed;
            fortresspods::PAddFoe(hopper);
        } else {
            auto hornet = std::make_shared<DartingHornet>(at);
            hornet->Velocity.X = static_cast<float>(left ? GameState::SharedRandom.Next(15, 25)
                                                         : GameState::SharedRandom.Next(-25, -15));
            hornet->Row = fortresspods::HornetActive;  // awake at once, without its waking frames
            fortresspods::PAddFoe(hornet);
        }
    }
}

// The sixth StartChannel makes the count 6 while its own channel has only begun, so it is the idle
// test that keeps the action going until the last pod has finished.
void FinalFortress::TestActionEnd() {
    bool idle = true;
    for (int k = 0; k < Pods; ++k)
        if (BeamFrame[k] != IdleChannel || LauncherFrame[k] != IdleChannel || GunFrame[k] != IdleChannel) idle = false;
    const int needed =
        IsAction(FinalFortressAction::FloorShots) ? fortresspods::FloorShotsRepeats : fortresspods::GeneralRepeats;
    if (RepeatCount > needed && idle) ActionDone = true;
    // This end does not wait for idle channels. By the count traced in FireGun it comes as pod 4's
    // gun starts, so if the action has changed by its firing frame, that gun fires by the new
    // action's rule.
    if (IsAction(FinalFortressAction::FloorShots) && RepeatCount > fortresspods::FloorShotsEnd) ActionDone = true;
}

}  // namespace game
