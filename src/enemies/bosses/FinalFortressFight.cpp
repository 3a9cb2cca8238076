// The final boss's rules, once: one frame of its fight as a step over a plain value of its state
// (FinalFortress::Step), which its frame runs on its own state and its foresight on a copy. Each pod
// has three channels (missile launcher, beam, gun), each a short animation that fires at a fixed
// frame; the actions only start channels at a rhythm, so a channel fires by the rule of whatever
// action runs when its firing frame comes. What a frame makes goes to the sink.
#include <algorithm>

#include "dialogue/DialogueScripts.h"
#include "enemies/bosses/FinalFortress.h"
#include "names/CueNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace fortressstep {

using Action = FinalFortressAction;

constexpr int ArrivalScriptId = 691;
constexpr int DescentStep = 12;
constexpr int ArrivalIdleFrames = 250;
constexpr float WaitFrameMs = 80.0f;
constexpr int LastBodyFrame = 3;
constexpr int LastBeamRow = 5;
constexpr int LastTopHitFrame = 9;
constexpr float BodyFrameMs = 100.0f;
constexpr float BeamRowMs = 100.0f;
constexpr float TopHitFrameMs = 70.0f;
// Its loops: the body's frames (at the descent's pace on the way down), the beam strip's rows and,
// after the first hit from above, the top's overlay.
constexpr SheetAnimation DescentPose{.FrameMs = WaitFrameMs, .Last = LastBodyFrame};
constexpr SheetAnimation BodyPose{.FrameMs = BodyFrameMs, .Last = LastBodyFrame};
constexpr SheetAnimation BeamRowPose{.FrameMs = BeamRowMs, .Last = LastBeamRow};
constexpr SheetAnimation TopHitPose{.FrameMs = TopHitFrameMs, .Last = LastTopHitFrame};
constexpr SheetAnimation BeamChannelPose{.FrameMs = static_cast<float>(FinalFortress::BeamFrameMs)};
constexpr int SweepBeamMs = 4000;
constexpr float SweepStartAngles[FinalFortress::Pods] = {0.0f, 5.215044f, 4.1783185f, 1.0367256f, 2.0734513f, fw::Pi};
const fw::Vector2 MinionsCentre(640.0f, 384.0f);
constexpr int MinionsSpread = 64;
constexpr float WideAnchorX = 455.0f;  // anchors right of this wander widely at an action's start
constexpr int WideSpreadX = 256;
constexpr int ActionSpread = 64;
constexpr float CentreAnchorX = 640.0f;
constexpr int OffCentreSpreadX = 32;  // the wander about an anchor off the centre
constexpr int WanderSpread = 64;
constexpr int DriftStartMs = 2000;
constexpr float ReachedDistance = 8.0f;

constexpr int LauncherFrameMs = 40;
constexpr int GunFrameMs = 60;
constexpr int ChannelFiringFrame = 2;
constexpr int LastChannelFrame = 10;  // launcher and gun; one less at low health
constexpr int AimedBeamMs = 1600;     // an aimed beam's life from its aim
constexpr int FloorShotsRepeats = 8;  // the floor shots' general end needs more steps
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
constexpr int SplitterStepMs = 1600;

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

const char* GunCue(const FinalFortress::GunVolley& volley) {
    if (!volley.Aimed) return cue::CueFinalFortressSplitter;
    if (volley.AtFloor) return cue::CueFinalFortressFloorShot;
    return volley.Fan ? cue::CueFinalFortressFan : cue::CueFinalFortressBurst;
}

// One frame of the fight over the state it is handed.
class Stepper {
public:
    Stepper(FinalFortress::Fight& fight, const FinalFortress::Setting& setting, FinalFortress::Sink& sink)
        : s(fight), w(setting), out(sink) {}

    void Run(int ms) {
        if (w.StartsAnew && s.ActionDone) RunSequencer();
        RunFrame(ms);
    }

    void RunSequencer() {
        if (Is(Action::Minions)) out.Hatches(false);
        AdvanceTable();
        if (!Is(Action::Sweep)) {
            out.LoopCue(false);
            s.LoopCueOn = false;
        } else {
            out.Sound(cue::CueFinalFortressSweep, s.Position);
            StartSweepBeams();
        }
        if (Is(Action::Minions)) {
            s.Target = out.NewTarget(MinionsCentre, MinionsSpread, MinionsSpread, s.Target);
            out.Hatches(true);
        }
        if (Is(Action::ShiftArena)) {
            out.PokeArenaSpawner();
            AdvanceTable();
            if (Is(Action::Sweep)) StartSweepBeams();
        }
    }

private:
    void RunFrame(int ms) {
        StepClocks(ms);
        RunPods(ms);
        RunClock(s.Clock(), static_cast<float>(ms));
        if (w.StartsAnew && !RunAction(ms) && !w.Actions.empty()) {
            out.UnknownAction(s.CurrentAction);
            s.ActionDone = true;
        }
        TestActionEnd();
        StepDrift(ms);
        out.Exhaust(s.Position, s.Velocity.Y);
        Steer();
    }

    bool Is(Action a) const { return s.CurrentAction == static_cast<int>(a); }
    // The sweep and the volley hold the boss in place.
    bool HeldInPlace() const { return Is(Action::Sweep) || Is(Action::BeamVolley); }

    // One step of the table, the skip rule, the counters and a new target around the anchor.
    void AdvanceTable() {
        s.ActionDone = false;
        const int count = static_cast<int>(w.Actions.size());
        if (count == 0) return;
        auto step = [&] {
            s.ActionIndex = s.ActionIndex + 1 >= count ? 0 : s.ActionIndex + 1;
            s.CurrentAction = w.Actions[static_cast<size_t>(s.ActionIndex)];
        };
        step();
        // Bounded: a table of nothing but sweeps and fans stops after one lap on a sweep or fan.
        for (int tries = 0; s.SkipSweepAndFans && tries < count; ++tries) {
            if (!Is(Action::Sweep) && !Is(Action::Fans)) break;
            step();
        }
        Restart(s.Clock(), 0);
        s.RepeatCount = 0;
        const int spreadX = s.Anchor.X > WideAnchorX ? WideSpreadX : ActionSpread;
        s.Target = out.NewTarget(s.Anchor, spreadX, ActionSpread, s.Target);
    }

    void StartSweepBeams() {
        for (int k = 0; k < FinalFortress::Pods; ++k) {
            Show(s.BeamChannel[k], 0);
            s.BeamCountdown[k] = SweepBeamMs;
            s.BeamAngle[k] = SweepStartAngles[k];
        }
    }

    void StepClocks(int ms) {
        const float elapsed = static_cast<float>(ms);
        Advance(s.Body, BodyPose, elapsed);
        Advance(s.BeamStrip, BeamRowPose, elapsed);
        if (s.TopHit.Frame != FinalFortressFields::TopHitUnseen) Advance(s.TopHit, TopHitPose, elapsed);
    }

    fw::Vector2 Emitter(int k) const { return FinalFortress::EmitterAt(s.Position, k); }
    int LastFrameOf(int last) const { return last - (w.LowHealth ? 1 : 0); }

    void RunPods(int ms) {
        const bool sweep = Is(Action::Sweep);
        for (int k = 0; k < FinalFortress::Pods; ++k) {
            if (s.BeamCountdown[k] > 0) s.BeamCountdown[k] -= sweep ? ms / FinalFortress::SweepClockDivisor : ms;
            StepLauncher(k, ms);
            StepBeam(k, ms);
            StepGun(k, ms);
        }
    }

    // A launcher's or a gun's run: once through its frames, then idle (its last frame is never shown).
    SheetAnimation ChannelPose(int frameMs) const {
        return {
            .FrameMs = static_cast<float>(frameMs), .Last = LastFrameOf(LastChannelFrame) - 1, .End = SheetEnd::Hold};
    }
    // A channel's step: whether it showed its firing frame. Its run's end leaves it idle.
    bool StepChannel(SheetClock& channel, int frameMs, int ms) {
        if (channel.Frame == FinalFortress::IdleChannel) return false;
        const SheetStep step = Advance(channel, ChannelPose(frameMs), static_cast<float>(ms));
        if (step.Ended) Restart(channel, FinalFortress::IdleChannel);
        return step && !step.Ended && channel.Frame == ChannelFiringFrame;
    }

    void StepLauncher(int k, int ms) {
        if (StepChannel(s.Launcher[k], LauncherFrameMs, ms)) out.Missile(k, Emitter(k));
    }

    void StepBeam(int k, int ms) {
        // Its frames follow a rule of their own: held while the beam counts down, to an end by action.
        SheetClock& beam = s.BeamChannel[k];
        if (beam.Frame < 0) return;
        if (!StepDue(beam, BeamChannelPose, static_cast<float>(ms))) return;
        const int frame = ++beam.Frame;
        int last = FinalFortress::LastBeamChannelFrame;
        if (!Is(Action::Sweep)) {
            if (frame == ChannelFiringFrame) {
                out.RedFlash();
                s.BeamCountdown[k] = AimedBeamMs;
                s.BeamAngle[k] = out.BeamAim(k, Emitter(k));
                out.Sound(cue::CueFinalFortressAim, s.Position);
            }
            if (s.BeamCountdown[k] > 0 && s.BeamCountdown[k] < FinalFortress::AimedBeamFiresBelow)
                out.BeamRay(k, Emitter(k), s.BeamAngle[k]);
            last = LastFrameOf(last);
        } else if (frame > FinalFortress::SweepFiringFrom) {
            out.RedFlash();
            if (s.BeamCountdown[k] > 0 && s.BeamCountdown[k] < FinalFortress::SweepBeamFiresBelow) {
                s.BeamAngle[k] += FinalFortress::SweepTurn;
                if (!s.LoopCueOn) {
                    out.LoopCue(true);
                    s.LoopCueOn = true;
                }
                out.BeamRay(k, Emitter(k), s.BeamAngle[k]);
            }
        }
        if (beam.Frame > FinalFortress::BeamHoldFrom && s.BeamCountdown[k] > 0)
            Show(beam, FinalFortress::BeamHoldFrame);
        if (beam.Frame >= last) Show(beam, FinalFortress::IdleChannel);
    }

    void StepGun(int k, int ms) {
        if (StepChannel(s.Gun[k], GunFrameMs, ms)) {
            const FinalFortress::GunVolley volley = FinalFortress::GunVolleyOf(s.CurrentAction);
            if (volley.AtFloor) ++s.RepeatCount;
            out.Sound(GunCue(volley), s.Position);
            out.Gun(k, Emitter(k), s.CurrentAction);
        }
    }

    // Every `period` ms on the one step clock all actions share.
    bool EveryMs(int ms, int period) {
        s.StepTimer += ms;
        if (s.StepTimer <= period) return false;
        s.StepTimer = 0;
        return true;
    }

    void StartChannel(std::array<SheetClock, FinalFortress::Pods>& channels) {
        if (s.RepeatCount >= 0 && s.RepeatCount < StartedPods) Show(channels[static_cast<size_t>(s.RepeatCount)], 0);
        ++s.RepeatCount;
    }

    // The step code of one action; false for a number it has none for (3 is never current for a frame).
    bool RunAction(int ms) {
        switch (static_cast<Action>(s.CurrentAction)) {
            case Action::Hover:
                if (const SheetStep step = Advance(s.Clock(), HoverPose)) {
                    if (step.Ended) ++s.RepeatCount;
                    if (s.RepeatCount > HoverCycles) s.ActionDone = true;
                }
                break;
            case Action::Missiles:
                if (EveryMs(ms, MissileStepMs)) {
                    if (const int pod = out.MissilePod(s.Position); pod >= 0)
                        Show(s.Launcher[static_cast<size_t>(pod)], 0);
                    ++s.RepeatCount;
                }
                break;
            case Action::AimedBeams:
                if (EveryMs(ms, AimedBeamStepMs)) StartChannel(s.BeamChannel);
                break;
            case Action::Sweep:
                ++s.RepeatCount;
                break;
            case Action::BeamVolley:
                if (EveryMs(ms, VolleyStepMs)) StartChannel(s.BeamChannel);
                break;
            case Action::Fans: {
                const bool longStep = s.RepeatCount == FanLongStepRepeat && s.ActionIndex > FanLongStepFromIndex;
                if (EveryMs(ms, longStep ? FanLongStepMs : FanStepMs)) StartChannel(s.Gun);
                break;
            }
            case Action::Bursts:
                if (EveryMs(ms, BurstStepMs)) StartChannel(s.Gun);
                break;
            case Action::FloorShots:
                if (EveryMs(ms, FloorStepMs)) StartChannel(s.Gun);
                break;
            case Action::Minions:
                if (s.RepeatCount >= 0 && s.RepeatCount < MinionSpawningSteps) out.Minions();
                if (EveryMs(ms, MinionStepMs)) ++s.RepeatCount;
                break;
            case Action::Splitters:
                if (EveryMs(ms, SplitterStepMs)) StartChannel(s.Gun);
                break;
            default:
                // 3 (taken over by the sequencer at once), 4 and anything else: the frame logs it and
                // moves the table on, so such an entry cannot hold the fight.
                return false;
        }
        return true;
    }

    void TestActionEnd() {
        bool idle = true;
        for (int k = 0; k < FinalFortress::Pods; ++k)
            if (s.BeamChannel[k].Frame != FinalFortress::IdleChannel ||
                s.Launcher[k].Frame != FinalFortress::IdleChannel || s.Gun[k].Frame != FinalFortress::IdleChannel)
                idle = false;
        const int needed = Is(Action::FloorShots) ? FloorShotsRepeats : GeneralRepeats;
        if (s.RepeatCount > needed && idle) s.ActionDone = true;
        if (Is(Action::FloorShots) && s.RepeatCount > FloorShotsEnd) s.ActionDone = true;
    }

    void StepDrift(int ms) {
        if (s.DriftFrames > 0) {
            --s.DriftFrames;
            return;
        }
        s.DriftClock += static_cast<float>(ms);
        if (s.DriftClock <= static_cast<float>(DriftStartMs)) return;
        out.NewDrift(s.DriftFrames, s.Drift);
    }

    void Steer() {
        SteerToward(s.Target, s.Position, s.Velocity);
        const fw::Vector2 at = s.Position, to = s.Target;
        const bool reachedX = to.X - ReachedDistance < at.X && at.X < to.X + ReachedDistance;
        const bool reachedY = to.Y - ReachedDistance < at.Y && at.Y < to.Y + ReachedDistance;
        if (reachedX && reachedY) PickWanderTarget();
        // Held in place, its velocity still follows the target.
        if (HeldInPlace()) return;
        s.Position = s.Position + s.Velocity;
        if (s.DriftFrames > 0) s.Position = s.Position + s.Drift / 2.0f;
    }

    void PickWanderTarget() {
        if (Is(Action::Minions))
            s.Target = out.NewTarget(MinionsCentre, MinionsSpread, MinionsSpread, s.Target);
        else if (s.Anchor.X != CentreAnchorX)
            s.Target = out.NewTarget(s.Anchor, OffCentreSpreadX, WanderSpread, s.Target);
        else
            s.Target = out.NewTarget(s.Anchor, WanderSpread, WanderSpread, s.Target);
    }

    FinalFortress::Fight& s;
    const FinalFortress::Setting& w;
    FinalFortress::Sink& out;
};

}  // namespace fortressstep
}  // namespace

void FinalFortress::Step(Fight& fight, const Setting& setting, Sink& sink, int ms) {
    fortressstep::Stepper(fight, setting, sink).Run(ms);
}

void FinalFortress::TakeNextAction(Fight& fight, const Setting& setting, Sink& sink) {
    fortressstep::Stepper(fight, setting, sink).RunSequencer();
}

// Before the fight: it sinks into the arena and, on arrival, starts the fight's dialogue itself.
void FinalFortress::Descend(int ms) {
    CurrentAction = static_cast<int>(FinalFortressAction::Hover);
    Advance(Clock(), fortressstep::DescentPose, static_cast<float>(ms));
    Advance(Body, fortressstep::BodyPose, static_cast<float>(ms));
    if (Position.Y >= ArrivalY) return;
    Position.Y += static_cast<float>(fortressstep::DescentStep);
    if (Position.Y < ArrivalY) return;
    Position.Y = ArrivalY;
    Player* player = GameState::PlayerInstance.get();
    if (player) player->ResetAbilities();
    DialogueScripts::Run(fortressstep::ArrivalScriptId, player ? player->Position : fw::Vector2());
    if (player) {
        player->ActivityTimer = fortressstep::ArrivalIdleFrames;
        player->Facing = 1;
    }
}

float FinalFortress::SweepStartAngle(int pod) {
    return fortressstep::SweepStartAngles[static_cast<size_t>(std::clamp(pod, 0, Pods - 1))];
}

}  // namespace game
