// The chained maw's rules, once: one frame of its fight as a step over a plain value of its state
// (ChainedMaw::Step), which its frame runs on its own state and its foresight on a copy. What a frame
// makes (shots, rays, crates, flyers, sounds, smoke) goes to the sink.
#include <algorithm>

#include "enemies/bosses/ChainedMaw.h"
#include "names/CueNames.h"

namespace game {

namespace {
namespace mawstep {

constexpr int RoarFrames = 4;  // past this frame the roar is over
constexpr float RoarStepMs = 100.0f;
constexpr int RoarCueFrame = 1;
constexpr int RoarEndFrame = 1;  // the frame it stands on once over
constexpr int BeamChargeFrame = 4;
constexpr int BeamFireFrame = 5;
constexpr int BeamLastFrame = 6;
constexpr int BeamEndFrame = 1;
// The mouth opens over the first flyers and stays open for the rest.
constexpr SheetAnimation MinionPose{.FrameMs = 90.0f, .Last = 3, .End = SheetEnd::Hold};
constexpr fw::Vector2 MinionMouth{0.0f, 64.0f};
constexpr int MinionRounds = 10;  // rounds of its flyers after the first
constexpr float CrateShake = 5.0f;
constexpr int CrateRunFrames = 100;
constexpr int CrateSpacing = 30;
constexpr float ShakeLow = 0.5f;
constexpr float ShakeStrength = 5.0f;
constexpr float ShakeDecay = 0.95f;
constexpr float ShakeFade = 0.1f;
constexpr float LinkSlack = 32.0f;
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
// Cue cycles: five turns of two frames, the third turn's first frame held long.
constexpr float CueStepMs = 80.0f;
constexpr float CueHoldMs = 500.0f;
constexpr int CueHeldTurn = 2;
constexpr int CueTurns = 4;  // turns after the first
// Shiver: small jolts about its spawn point.
constexpr float ShiverStepMs = 30.0f;
constexpr int ShiverJolts = 21;
constexpr int ShiverLow = -4;
constexpr int ShiverHigh = 5;
// Shudder: a burst inside, a hard shake, then it rises back at its pace.
constexpr float ShudderStepMs = 60.0f;
constexpr int ShudderBurstStep = 4;
constexpr float ShudderBurstAfterMs = 30.0f;
constexpr float ShudderShake = 10.0f;
constexpr int ShudderOpenStep = 5;
constexpr int ShudderOpenFrame = 3;
constexpr int ShudderShakeFrom = 8;
constexpr int ShudderShakeTo = 20;
constexpr int ShudderLow = -8;
constexpr int ShudderHigh = 9;
constexpr int ShudderRising = 101;  // its count once the shaking is over
constexpr int ShudderFramesUntil = 100;
constexpr float ShudderRiseStepMs = 200.0f;
constexpr int ShudderRiseFrames = 2;
constexpr float ShudderRise = 2.0f;
constexpr int ShudderCueTurn = 2;  // the cue cycles it ends in start at this turn

// One frame of the fight over the state it is handed.
class Stepper {
public:
    Stepper(ChainedMaw::Fight& fight, const ChainedMaw::Setting& setting, ChainedMaw::Sink& sink)
        : s(fight), w(setting), out(sink) {}

    void Run(int ms) {
        if (s.TakeNextEntry(w.Actions)) ActionStarts();
        StepCrateRun();
        if (s.BeamTimer > 0.0f) s.BeamTimer -= static_cast<float>(ms);
        RunRowClock(s.FrameTimer, static_cast<float>(ms));
        if (!Act() && !w.Actions.empty()) {
            out.UnknownAction(s.CurrentAction);
            s.ActionDone = true;
        }
        FireBeams();
        StepShake();
        FollowChain();
    }

private:
    // The butts start at once (the timer starts past the sinking time). Whatever the table holds, a
    // player close to the boss is slammed first and the entry is taken again afterwards.
    void ActionStarts() {
        if (s.CurrentAction == ChainedMaw::CeilingButts) {
            s.FrameTimer = ButtSinkMs;
            s.Frame = 0;
        }
        if (out.PlayerRightOf(w.Spawn.X - ChainedMaw::SlamReach)) {
            s.CurrentAction = ChainedMaw::Slam;
            if (s.ActionIndex > 0) s.ActionIndex -= 1;
        }
    }

    void StepCrateRun() {
        if (s.CrateCountdown <= ChainedMaw::NoCrateRun) return;
        s.ShakeAmount = CrateShake;
        s.CrateCountdown -= 1;
        if (s.CrateCountdown <= 0 || s.CrateCountdown % CrateSpacing != 0) return;
        out.Sound(cue::CueMawCrate, s.Position);
        out.Crate();
    }

    void FireBeams() {
        const fw::Vector2 muzzle = s.Position + ChainedMaw::MuzzleOffset;
        if (s.BeamTimer > 0.0f && s.BeamTimer < ChainedMaw::FirstBeamMs) out.BeamRay(1, muzzle, s.BeamAngle1);
        if (s.BeamTimer > 0.0f && s.BeamTimer < ChainedMaw::SecondBeamMs) out.BeamRay(2, muzzle, s.BeamAngle2);
    }

    // The strength is always the same; the amount only says how long the shaking lasts.
    void StepShake() {
        if (s.ShakeAmount <= 0.0f) return;
        if (s.ShakeAmount > ShakeLow) out.Shake(ShakeStrength, ShakeDecay);
        s.ShakeAmount -= ShakeFade;
    }

    void FollowChain() {
        float above = s.Position.Y;
        for (ChainedMawLink& link : s.Chain) {
            link.Position.Y = std::clamp(link.Position.Y, above - LinkSlack, above + LinkSlack);
            above = link.Position.Y;
        }
    }

    void BobStep() {
        s.Position += s.Velocity;
        if (s.Position.Y > w.Spawn.Y + ChainedMaw::FightBob) s.Velocity.Y = -ChainedMaw::BobSpeed;
        if (s.Position.Y < w.Spawn.Y - ChainedMaw::FightBob) s.Velocity.Y = ChainedMaw::BobSpeed;
    }

    bool Act() {
        switch (s.CurrentAction) {
            case ChainedMaw::Roar:
                ActRoar();
                return true;
            case ChainedMaw::Beams:
                ActBeams();
                return true;
            case ChainedMaw::Volleys:
                ActVolleys();
                return true;
            case ChainedMaw::Bob:
                BobStep();
                s.Frame = 0;
                return true;
            case ChainedMaw::Slam:
                ActSlam();
                return true;
            case ChainedMaw::CeilingButts:
                ActCeilingButts();
                return true;
            case ChainedMaw::CueCycles:
                ActCueCycles();
                return true;
            case ChainedMaw::Shiver:
                ActShiver();
                return true;
            case ChainedMaw::Shudder:
                ActShudder();
                return true;
            case ChainedMaw::Minions:
                ActMinions();
                return true;
            case ChainedMaw::AimedShots:
                ActAimedShots();
                return true;
            default:
                return false;
        }
    }

    void ActRoar() {
        BobStep();
        if (!s.FrameStep(RoarStepMs)) return;
        if (s.Frame == RoarCueFrame) out.Sound(cue::CueMawRoar, s.Position);
        if (s.Frame > RoarFrames) {
            s.Frame = RoarEndFrame;
            s.ActionDone = true;
        }
    }

    // Charge (frames 4 and 5 while the first beam warms up), fire (5 and 6 while the timer runs), and
    // the second aim once, late in the attack.
    void ActBeams() {
        if (s.FrameStep(ChainedMaw::BeamStepMs)) {
            if (s.Frame == ChainedMaw::BeamAimFrame && s.BeamTimer < 1.0f) {
                out.Sound(cue::CueMawBeam, s.Position);
                s.BeamTimer = ChainedMaw::BeamStartMs;
                s.BeamAngle1 = out.BeamAim(1, ChainedMaw::MuzzleAt(s.Position));
            }
            if (s.Frame == BeamLastFrame && s.BeamTimer > ChainedMaw::FirstBeamMs) s.Frame = BeamChargeFrame;
            if (s.Frame > BeamLastFrame) {
                if (s.BeamTimer >= 1.0f) {
                    s.Frame = BeamFireFrame;
                } else {
                    s.Frame = BeamEndFrame;
                    s.FrameTimer = 0.0f;
                    s.BeamTimer = 0.0f;
                    s.BeamAngle2 = 0.0f;
                    s.ActionDone = true;
                }
            }
        }
        if (!s.ActionDone && s.BeamTimer > ChainedMaw::SecondAimFromMs && s.BeamTimer < ChainedMaw::SecondAimToMs &&
            s.BeamAngle2 == 0.0f) {
            out.Sound(cue::CueMawBeam, s.Position);
            s.BeamAngle2 = out.BeamAim(2, ChainedMaw::MuzzleAt(s.Position));
        }
    }

    // Four volleys of 2, 3, 2 and 3 shots.
    void ActVolleys() {
        BobStep();
        const float period =
            s.Frame == ChainedMaw::CycleFirstFrame ? ChainedMaw::VolleyWaitMs : ChainedMaw::VolleyStepMs;
        if (!s.FrameStep(period)) return;
        if (s.Frame == ChainedMaw::VolleyCountFrame) s.RepeatCount = ChainedMaw::VolleysAfterFirst;
        if (s.Frame == ChainedMaw::FireFrame) {
            out.Recoil();
            out.MuzzleFlash(s.Position + ChainedMaw::MuzzleOffset);
            out.Sound(cue::CueMawShot, s.Position);
            const bool three = s.RepeatCount == 2 || s.RepeatCount == 0;
            if (three)
                for (const ChainedMaw::VolleyShot& shot : ChainedMaw::ThreeShots)
                    out.VolleyShot(s.Position + shot.Offset, shot.Velocity);
            else
                for (const ChainedMaw::VolleyShot& shot : ChainedMaw::TwoShots)
                    out.VolleyShot(s.Position + shot.Offset, shot.Velocity);
        }
        if (s.Frame > ChainedMaw::CycleLastFrame) {
            if (s.RepeatCount < 1) {
                s.Frame = 0;
                s.ActionDone = true;
            } else {
                s.Frame = ChainedMaw::CycleFirstFrame;
                s.RepeatCount -= 1;
            }
        }
    }

    // Down onto the floor under it, a pause, back up; then the roar ends the entry.
    void ActSlam() {
        s.Frame = 0;
        const float bottom = w.Spawn.Y + ChainedMaw::SlamDepth;
        if (s.RepeatCount == 0) {
            s.Position.Y += SlamDown;
            if (s.Position.Y >= bottom) {
                s.Position.Y = bottom;
                s.RepeatCount = 1;
                s.FrameTimer = 0.0f;
                s.ShakeAmount = ButtShake;
            }
        } else if (s.RepeatCount == 1) {
            if (s.FrameTimer > SlamPauseMs) s.RepeatCount = 2;
        } else if (s.RepeatCount == 2) {
            s.Position.Y -= SlamUp;
            if (s.Position.Y <= w.Spawn.Y) s.RepeatCount = 3;
        }
        if (s.RepeatCount >= 3) {
            s.CurrentAction = ChainedMaw::Roar;
            s.FrameTimer = 0.0f;
            s.RepeatCount = 0;
        }
    }

    void ActCeilingButts() {
        s.Frame = 0;
        if (s.RepeatCount >= ButtCount) {
            s.Position.Y += ButtSettleStep;
            if (s.Position.Y >= w.Spawn.Y - ButtSettle) s.ActionDone = true;
            return;
        }
        if (s.FrameTimer <= ButtSinkMs) {
            s.Position.Y += ButtSink;
        } else if (s.Position.Y <= w.Spawn.Y - ButtHeight) {
            out.Sound(cue::CueMawCeiling, s.Position);
            s.RepeatCount += 1;
            s.FrameTimer = 0.0f;
            s.ShakeAmount = ButtShake;
            if (s.RepeatCount == 1) s.CrateCountdown = CrateRunFrames;
        } else {
            s.Position.Y -= ButtRise;
        }
    }

    void ActCueCycles() {
        const float period = s.Frame == 1 && s.RepeatCount == CueHeldTurn ? CueHoldMs : CueStepMs;
        if (!s.FrameStep(period) || s.Frame <= 1) return;
        if (s.RepeatCount < CueTurns) {
            s.RepeatCount += 1;
            s.Frame = 0;
            out.Sound(cue::CueMawCycle, s.Position);
        } else {
            s.ActionDone = true;
            s.RepeatCount = 0;
            s.Frame = 0;
        }
    }

    void ActShiver() {
        s.Frame = 0;
        if (s.Tick(ShiverStepMs)) {
            s.RepeatCount += 1;
            s.Position.Y += static_cast<float>(out.Random(ShiverLow, ShiverHigh));
            s.Position.X = w.Spawn.X + static_cast<float>(out.Random(ShiverLow, ShiverHigh));
        }
        if (s.RepeatCount >= ShiverJolts) {
            s.Position.X = w.Spawn.X;
            s.ActionDone = true;
        }
    }

    // A burst inside, a hard shake about the spawn point, then it rises back and ends in the cue
    // cycles' last two turns.
    void ActShudder() {
        if (s.RepeatCount < ShudderFramesUntil) s.Frame = 0;
        if (s.RepeatCount == ShudderBurstStep && s.FrameTimer > ShudderBurstAfterMs) {
            s.ShakeAmount = ShudderShake;
            out.Sound(cue::CueMawBurst, s.Position);
            out.ShudderSmoke(s.Position);
        }
        if (s.RepeatCount == ShudderOpenStep) s.Frame = ShudderOpenFrame;
        if (s.RepeatCount < ShudderRising && s.Tick(ShudderStepMs)) {
            s.RepeatCount += 1;
            if (s.RepeatCount >= ShudderShakeFrom && s.RepeatCount <= ShudderShakeTo) {
                s.Position.Y += static_cast<float>(out.Random(ShudderLow, ShudderHigh));
                s.Position.X = w.Spawn.X + static_cast<float>(out.Random(ShudderLow, ShudderHigh));
            }
            if (s.RepeatCount == ShudderShakeTo) s.Position.X = w.Spawn.X;
        }
        if (s.RepeatCount > ShudderShakeTo && s.RepeatCount < ShudderFramesUntil) s.RepeatCount = ShudderRising;
        if (s.RepeatCount < ShudderRising) return;
        if (s.Tick(ShudderRiseStepMs)) s.Frame = out.Random(0, ShudderRiseFrames);
        s.Position.Y -= ShudderRise;
        if (s.Position.Y <= w.Spawn.Y) {
            s.Frame = 0;
            s.FrameTimer = 0.0f;
            s.RepeatCount = ShudderCueTurn;
            s.CurrentAction = ChainedMaw::CueCycles;
        }
    }

    // Fourteen flyers out of its mouth, one every 90 ms.
    void ActMinions() {
        if (const SheetStep step = StepRow(s.FrameTimer, s.Frame, MinionPose)) {
            out.Sound(cue::CueMawSpawn, s.Position);
            out.Minion(s.Position + MinionMouth);
            if (step.Ended) s.RepeatCount += 1;
        }
        if (s.RepeatCount > MinionRounds) s.ActionDone = true;
    }

    // Eleven shots aimed at the player.
    void ActAimedShots() {
        const float period = s.Frame == ChainedMaw::CycleFirstFrame ? ChainedMaw::AimedWaitMs : ChainedMaw::AimedStepMs;
        if (!s.FrameStep(period)) {
            if (s.RepeatCount > ChainedMaw::AimedCycles) s.ActionDone = true;
            return;
        }
        if (s.Frame == ChainedMaw::FireFrame) {
            out.Recoil();
            out.Sound(cue::CueMawShot, s.Position);
            out.AimedShot(s.Position + ChainedMaw::ShotMuzzle, ChainedMaw::MuzzleAt(s.Position));
        }
        if (s.Frame > ChainedMaw::CycleLastFrame) {
            s.Frame = ChainedMaw::CycleFirstFrame;
            s.FrameTimer = ChainedMaw::AimedRestartMs;
            s.RepeatCount += 1;
        }
        if (s.RepeatCount > ChainedMaw::AimedCycles) s.ActionDone = true;
    }

    ChainedMaw::Fight& s;
    const ChainedMaw::Setting& w;
    ChainedMaw::Sink& out;
};

}  // namespace mawstep
}  // namespace

void ChainedMaw::Step(Fight& fight, const Setting& setting, Sink& sink, int ms) {
    mawstep::Stepper(fight, setting, sink).Run(ms);
}

}  // namespace game
