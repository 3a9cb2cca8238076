// The gate boss's rules, once: its wait for the fight, and one frame of its fight as a step over a
// plain value of its state (GateBoss::Step), which its frame runs on its own state and its foresight
// on a copy. What a frame makes (shots, bombs, missiles, sounds, the gates' moves) goes to the sink.
#include <cmath>

#include "enemies/FoeGrid.h"
#include "enemies/bosses/GateBoss.h"
#include "level/CellWindow.h"
#include "level/CollisionValues.h"
#include "names/CueNames.h"

namespace game {

namespace {
namespace gatestep {

constexpr float HoldStepMs = 83.0f;
constexpr int HoldFrames = 10;
constexpr int WalkLastFrame = 7;
// Its looping poses: before the fight it holds at its own pace, in the fight at the loop's.
constexpr SheetAnimation WaitPose{.FrameMs = HoldStepMs, .Last = HoldFrames - 1};
constexpr SheetAnimation HoldPose = WaitPose.WithFrameMs(GateBoss::LoopStepMs);
constexpr SheetAnimation TauntPose = HoldPose.Between(0, GateBoss::TauntLastFrame);
constexpr SheetAnimation IdlePose = HoldPose.Between(0, GateBoss::IdleLastFrame);
constexpr SheetAnimation WalkPose{.FrameMs = GateBoss::WalkStepMs, .Last = WalkLastFrame};
constexpr float MissilesStepMs = 80.0f;
constexpr int MissilesLastFrame = 11;
constexpr SheetAnimation MissilesPose{.FrameMs = MissilesStepMs, .Last = MissilesLastFrame};
constexpr int VolleyCueFrame = 1;
constexpr int VolleyDrawFrame = 7;  // the frame that draws the volley
constexpr int VolleyHatchFrame = 9;
constexpr int VolleyEndFrame = 8;   // the frame the action goes on from once its missiles are out
// Counted in steps, not milliseconds. Launches fall on multiples of 50, so the first comes after
// four steps, and even 14 missiles are out by 1000.
constexpr int VolleyLength = 1654;  // frames; the first missile leaves at 1650
constexpr int VolleyEndsBelow = 3;
constexpr int MissileSpacing = 50;
constexpr int Launches = 16;
constexpr float MuzzleStepMs = 80.0f;
constexpr int LastMuzzleFrame = 3;
// The muzzle flash plays once and rests on -1, no flash.
constexpr SheetAnimation MuzzlePose{.FrameMs = MuzzleStepMs, .First = -1, .Last = LastMuzzleFrame};
constexpr float BeamShake = 4.0f;
constexpr float BeamShakeDecay = 0.7f;
constexpr int BeamHeatStep = 50;
// Reached after five steps of a running beam, at 50 a step; from then on a volley draws fewer
// missiles.
constexpr int BeamHeatFull = 250;
constexpr int StepCueFrames[] = {1, 5};  // the walk's footfalls
constexpr float LandingShakeStart = 3.0f;
constexpr float LandingShakeStep = 0.1f;
// The landing shake falls from 3.0 by 0.1 a step, so it shakes for about 25 steps and then runs
// out silently over the last few.
constexpr float LandingShakeFloor = 0.5f;
constexpr float StompShake = 5.0f;
constexpr float StompShakeDecay = 0.95f;
constexpr int StompLandingFrames[] = {3, 4};  // a landing on one of these raises the dust
constexpr int StompDustFrame = 5;

// Launch points of the missile volley, 1 to 16 (x ahead of the boss's facing).
const fw::Vector2 MissileOffsets[Launches] = {{56, -80},  {44, -80},  {56, -68},  {44, -68},  {56, -52},  {44, -52},
                                              {56, -40},  {44, -40},  {-40, -80}, {-52, -80}, {-40, -68}, {-52, -68},
                                              {-40, -52}, {-52, -52}, {-40, -40}, {-52, -40}};

bool Below(int health, int maxHealth, float share) {
    // The comparison is strict: 500 of 1000 is not below a share of 0.5.
    return static_cast<float>(health) < share * static_cast<float>(maxHealth);
}

// One frame of the fight over the state it is handed.
class Stepper {
public:
    // Keeps references only, so the state, setting and sink must outlive the stepper; Step builds
    // and runs it in one expression.
    Stepper(GateBoss::Fight& fight, const GateBoss::Setting& setting, GateBoss::Sink& sink)
        : s(fight), w(setting), out(sink) {}

    // The order matters. The flash and beam timers run before the action, so a timer the action
    // sets keeps its full length until the next step. A new table entry is taken before Act, so
    // its action already runs in this step. The tile pass comes last because it applies the speed
    // that the action has just set.
    void Run(int ms) {
        StepMuzzleFlash(ms);
        StepBeamCycle(ms);
        // Start effects belong to entries taken from the table. An action that hands over by
        // setting CurrentAction itself, as Taunt does to Idle, does not pass through here.
        if (s.TakeNextEntry(w.Actions)) ActionStarts();
        RunRowClock(s.FrameTimer, static_cast<float>(ms));
        // An action that Act does not know is reported and marked done, so the table moves on
        // instead of sticking. With an empty table nothing is reported.
        if (!Act() && !w.Actions.empty()) {
            out.UnknownAction(s.CurrentAction);
            s.ActionDone = true;
        }
        TilePasses();
        if (s.LandingShake > 0.0f) {
            if (s.LandingShake > LandingShakeFloor) out.Shake(StompShake, StompShakeDecay);
            s.LandingShake -= LandingShakeStep;
        }
    }

private:
    void StepMuzzleFlash(int ms) {
        if (s.MuzzleFlashFrame <= -1) return;
        Advance(s.MuzzleFlashTimer, s.MuzzleFlashFrame, MuzzlePose, static_cast<float>(ms));
    }

    // One cycle is a countdown from BeamCycleMs: the angle is taken at its start and kept, and the
    // ray fires during the last BeamFireMs. When a cycle runs out and aims remain, the next one
    // starts at once with a fresh angle. A timer at or below zero means no beam.
    void StepBeamCycle(int ms) {
        if (s.BeamTimer <= 0.0f) return;
        out.Shake(BeamShake, BeamShakeDecay);
        if (s.BeamHeat < BeamHeatFull) s.BeamHeat += BeamHeatStep;
        s.BeamTimer -= static_cast<float>(ms);
        if (s.BeamTimer <= 0.0f) {
            s.BeamsLeft -= 1;
            if (s.BeamsLeft > 0) {
                out.Sound(cue::CueGateBossAim, s.Position);
                s.BeamTimer = static_cast<float>(GateBoss::BeamCycleMs);
                s.BeamAngle = out.AimFrom(GateBoss::AimPoint(s.Position, s.Facing));
            }
        }
        if (s.BeamTimer > 0.0f && s.BeamTimer < static_cast<float>(GateBoss::BeamFireMs))
            out.BeamRay(s.Position, s.BeamAngle);
    }

    void ActionStarts() {
        if (s.CurrentAction == GateBoss::Descend) {
            out.Sound(cue::CueGateBossDescend, s.Position);
            out.DetonateOnGates();
        } else if (s.CurrentAction == GateBoss::Rise) {
            out.Sound(cue::CueGateBossRise, s.Position);
        } else if (s.CurrentAction == GateBoss::Beam) {
            out.Sound(cue::CueGateBossBeam, s.Position);
        }
    }

    // Returns whether the action is known, not whether it has finished; finishing is told through
    // ActionDone.
    bool Act() {
        switch (s.CurrentAction) {
            case GateBoss::Beam:
                ActBeam();
                return true;
            case GateBoss::Taunt:
                // Taunt does not end the table entry: it passes into Idle, which sets ActionDone
                // after its own loops.
                if (StepRow(s.FrameTimer, s.Frame, TauntPose).Ended) s.CurrentAction = GateBoss::Idle;
                return true;
            case GateBoss::FirstThrow:
                ActThrow(GateBoss::FirstThrowPass);
                return true;
            case GateBoss::SecondThrow:
                ActThrow(GateBoss::SecondThrowPass);
                return true;
            case GateBoss::Hold:
                StepRow(s.FrameTimer, s.Frame, HoldPose);
                return true;
            case GateBoss::Idle:
                if (StepRow(s.FrameTimer, s.Frame, IdlePose).Ended && ++s.RepeatCount >= GateBoss::IdleLoops)
                    s.ActionDone = true;
                return true;
            case GateBoss::Missiles:
                ActMissiles();
                return true;
            case GateBoss::Walk:
                ActWalk();
                return true;
            case GateBoss::Stomp:
                return true;  // the landing in the tile pass does the work
            case GateBoss::Rise:
                ActRise();
                return true;
            case GateBoss::Descend:
                StepRow(s.FrameTimer, s.Frame, HoldPose);
                // Boss and gate move by the same amount so that they stay together. The descent
                // has no end here; meeting a floor in the tile pass ends it through LandOn.
                s.Position.Y += GateBoss::GateStep;
                out.RideGate(s.Facing, GateBoss::GateStep);
                return true;
            default:
                return false;
        }
    }

    // Runs in three phases: the row plays up to BeamLastFrame, repeats from BeamLoopFrame while
    // the beam timer is above zero, then plays backwards until it falls below frame 0, which ends
    // the action.
    void ActBeam() {
        if (s.Retracting) {
            if (!s.Tick(GateBoss::BeamRetractStepMs)) return;
            s.Frame -= 1;
            if (s.Frame == GateBoss::BeamHatchFrame) out.Sound(cue::CueGateBossHatch, s.Position);
            if (s.Frame < 0) {
                s.Frame = 0;
                s.Retracting = false;
                s.BeamTimer = GateBoss::BeamAtRest;
                s.ActionDone = true;
            }
            return;
        }
        if (!s.FrameStep(GateBoss::BeamStepMs)) return;
        // Reaching this frame starts the beam cycles, so BeamLoopFrame must not lie before it:
        // each loop would then set the timer and the aims anew and the action would not end.
        if (s.Frame == GateBoss::BeamAimFrame) {
            s.BeamsLeft =
                Below(w.Health, w.MaxHealth, GateBoss::BeamLowHealth) ? GateBoss::BeamAimsLow : GateBoss::BeamAims;
            s.BeamTimer = static_cast<float>(GateBoss::BeamCycleMs);
            // The foresight's sink returns NaN here, so the step may store the angle and pass it
            // on but must not base a decision on it.
            s.BeamAngle = out.AimFrom(GateBoss::AimPoint(s.Position, s.Facing));
            out.Sound(cue::CueGateBossAim, s.Position);
        }
        if (s.Frame > GateBoss::BeamLastFrame) {
            // Checked only at the end of a pass, so a beam that runs out midway still lets the
            // pose finish before it retracts.
            s.Retracting = s.BeamTimer <= 0.0f;
            s.Frame = s.Retracting ? GateBoss::BeamRetractFrame : GateBoss::BeamLoopFrame;
        }
    }

    // Both throws of a pair: the bomb leaves on its frame; the second of the pair ends the entry once
    // both passes are done, the first hands over to the second.
    void ActThrow(const GateBoss::ThrowPass& pass) {
        if (!s.FrameStep(GateBoss::ThrowStepMs)) return;
        if (s.Frame == pass.BombFrame) ThrowBomb(s.SecondPass ? pass.Second : pass.First);
        if (s.Frame <= GateBoss::ThrowLastFrame) return;
        s.Frame = 0;
        if (!pass.LastOfPair) {
            s.CurrentAction = GateBoss::SecondThrow;
        } else if (s.SecondPass) {
            s.SecondPass = false;
            s.ActionDone = true;
        } else {
            // An entry that begins with FirstThrow throws four bombs: first and second throw with
            // their First speeds, then, with SecondPass set, both again with their Second speeds.
            s.SecondPass = true;
            s.CurrentAction = GateBoss::FirstThrow;
        }
    }

    void ThrowBomb(fw::Vector2 speed) {
        const float facing = static_cast<float>(s.Facing);
        const fw::Vector2 from(s.Position.X + GateBoss::BombAhead * facing, s.Position.Y);
        fw::Vector2 velocity(speed.X * facing, speed.Y);
        // Y grows downwards, so subtracting gives a bomb thrown from low down more upward speed.
        if (from.Y > GateBoss::BombLowY) velocity.Y -= GateBoss::BombLowLift;
        out.Bomb(from, velocity);
        out.Sound(cue::CueGateBossThrow, s.Position);
    }

    void ActMissiles() {
        // While the countdown runs, the pose stands still on the volley frame and one is taken off
        // per step, whatever the step's length.
        if (s.MissileCountdown > 0) {
            s.MissileCountdown -= 1;
            if (s.MissileCountdown % MissileSpacing == 0 && !s.MissileSlots.empty()) {
                LaunchMissile();
                // The last launch ends the wait early: nine missiles leave at 1650 down to 1250,
                // so the pose goes on after 404 steps instead of the full length.
                if (s.MissileSlots.empty()) s.MissileCountdown = 0;
            }
            if (s.MissileCountdown < VolleyEndsBelow) {
                s.MissileCountdown = 0;
                // The row clock is also run during the countdown, so it is cleared to give frame 8
                // its full time. The next frame, 9, then plays the hatch sound.
                s.FrameTimer = 0.0f;
                s.Frame = VolleyEndFrame;
            }
            return;
        }
        const SheetStep step = StepRow(s.FrameTimer, s.Frame, MissilesPose);
        if (!step) return;
        if (s.Frame == VolleyCueFrame) out.Sound(cue::CueGateBossVolley, s.Position);
        if (s.Frame == VolleyHatchFrame) out.Sound(cue::CueGateBossHatch, s.Position);
        if (s.Frame == VolleyDrawFrame) {
            s.MissileCountdown = VolleyLength;
            // The upper bound is exclusive, as the slot draw below shows: 9 to 14 missiles
            // normally, 6 to 8 once the beam heat is full. A slot may be drawn more than once.
            const int count = s.BeamHeat < BeamHeatFull ? out.Random(9, 15) : out.Random(6, 9);
            for (int i = 0; i < count; ++i) s.MissileSlots.push_back(out.Random(1, Launches + 1));
        }
        if (step.Ended) s.CurrentAction = GateBoss::Idle;
    }

    // Needs at least one slot in the queue; the caller checks. Slots count from 1, so slot 9 reads
    // index 8, {-40, -80}, a point behind the boss, mirrored with its facing.
    void LaunchMissile() {
        const int slot = s.MissileSlots.front();
        s.MissileSlots.pop_front();
        const fw::Vector2 offset = MissileOffsets[(slot - 1) % Launches];
        const float facing = static_cast<float>(s.Facing);
        const fw::Vector2 from(static_cast<float>(static_cast<int>(s.Position.X + offset.X * facing)),
                               static_cast<float>(static_cast<int>(s.Position.Y + offset.Y)));
        out.Missile(from, s.Facing);
        s.MuzzlePoint = from;
        s.MuzzleFlashFrame = 0;
        out.Sound(cue::CueGateBossMissile, s.Position);
    }

    void ActWalk() {
        const bool low = Below(w.Health, w.MaxHealth, GateBoss::WalkLowHealth);
        // Written anew on each step, so a zero left by the tile pass does not end the walk. It
        // ends when WallAhead turns the boss round on a frame change, and the zeroed speed then
        // keeps it in place for that step.
        s.Velocity.X = (low ? GateBoss::WalkSpeedLow : GateBoss::WalkSpeed) * static_cast<float>(s.Facing);
        if (!StepRow(s.FrameTimer, s.Frame, WalkPose)) return;
        for (const int footfall : StepCueFrames)
            if (s.Frame == footfall) out.Sound(cue::CueGateBossStep, s.Position);
        if (WallAhead()) {
            s.Facing = -s.Facing;
            s.Velocity.X = 0.0f;
        }
        if (s.Velocity.X == 0.0f) {
            s.ActionDone = true;
            s.Frame = 0;
        }
    }

    // Outside the grid counts as wall, so a boss never walks out of its arena.
    bool WallAhead() const {
        // Without a grid the walk turns and ends at its first frame change.
        if (!w.Grid) return true;
        const float ahead = s.Position.X + GateBoss::WallLookAhead * static_cast<float>(s.Facing);
        const int column = static_cast<int>(ahead) / foegrid::Tile;
        const CollisionGrid& grid = *w.Grid;
        if (column < 0 || column >= grid.Columns() || GateBoss::WallRow >= grid.Rows()) return true;
        return grid(GateBoss::WallRow, column) == collision::Solid;
    }

    // Rising ends by height alone, not by meeting a tile. The height is tested before the move, so
    // the action is marked done on the step after the last move.
    void ActRise() {
        StepRow(s.FrameTimer, s.Frame, HoldPose);
        if (s.Position.Y > GateBoss::RiseTopY) {
            s.Position.Y -= GateBoss::GateStep;
            out.RideGate(s.Facing, -GateBoss::GateStep);
        } else {
            s.ActionDone = true;
            s.Frame = 0;
        }
    }

    // Onto a floor it meets (which ends a descent, or lands a stomp), then along and against the walls.
    void TilePasses() {
        // Set anew in each step: it holds only if this step's vertical pass met a floor.
        s.OnGround = false;
        if (!w.Grid) {
            s.Position.X += s.Velocity.X;
            return;
        }
        const CollisionGrid& grid = *w.Grid;
        const CellWindow window = CellWindow::Around(s.Position, 2, 3, 3, 3, grid);
        const int width = static_cast<int>(w.Size.X), height = static_cast<int>(w.Size.Y);
        const int tile = foegrid::Tile;
        foegrid::ForEachCellMet(grid, window, Enemy::BoundsAt(s.Position, w.Size), foegrid::IsSolid, [&](int r, int) {
            // A centre below the cell's top edge is pushed out under the cell; otherwise the body
            // is set on top. With a tile of 64 and a height of 128, a floor at row 10 puts the
            // centre at 640 - 64 = 576.
            if (s.Position.Y > static_cast<float>(r * tile)) {
                s.Position.Y = static_cast<float>(tile * (r + 1) + height / 2);
            } else {
                s.Position.Y = static_cast<float>(r * tile - height / 2);
                s.OnGround = true;
                // A wide body can meet several floor cells, so LandOn must bear being called more
                // than once in a step.
                LandOn();
            }
        });
        // Sideways movement comes after the vertical correction, with the bounds taken again. In
        // the other order, floor cells the body has sunk into would count as walls and push it
        // aside.
        s.Position.X += s.Velocity.X;
        const auto wall = [](int cell) { return cell == collision::Solid || cell == collision::FoeWall; };
        foegrid::ForEachCellMet(grid, window, Enemy::BoundsAt(s.Position, w.Size), wall, [&](int, int c) {
            // With a tile of 64 and a width of 96, column 5 puts a boss coming from the left at
            // 320 - 48 = 272 and one from the right at 384 + 48 = 432.
            s.Position.X = s.Position.X > static_cast<float>(c * tile) ? static_cast<float>(tile * (c + 1) + width / 2)
                                                                       : static_cast<float>(c * tile - width / 2);
            s.Velocity.X = 0.0f;
        });
    }

    void LandOn() {
        if (s.CurrentAction == GateBoss::Descend) {
            s.ActionDone = true;
            s.Frame = 0;
            out.GatesToRest();
        } else if (s.CurrentAction == GateBoss::Stomp) {
            StompLanding();
        }
    }

    void StompLanding() {
        // Reported on every landing call, whatever the frame; only the dust and shake below depend
        // on the frame.
        out.StompOn(Enemy::BoundsAt(s.Position, w.Size));
        s.Velocity.X = 0.0f;
        if (s.Frame != StompLandingFrames[0] && s.Frame != StompLandingFrames[1]) return;
        s.LandingShake = LandingShakeStart;
        // Moving on to frame 5 also keeps the dust and shake from starting again, since 5 is not a
        // landing frame.
        s.Frame = StompDustFrame;
        out.Dust(s.Position, w.Size.Y / 2.0f);
    }

    GateBoss::Fight& s;
    const GateBoss::Setting& w;
    GateBoss::Sink& out;
};

}  // namespace gatestep
}  // namespace

void GateBoss::Step(Fight& fight, const Setting& setting, Sink& sink, int ms) {
    gatestep::Stepper(fight, setting, sink).Run(ms);
}

// Works outside Step, so while waiting no table entry is taken, no beam or flash runs and the tile
// pass is not made; only the hold pose moves.
void GateBoss::WaitForFight(const fw::GameTime& gameTime) {
    CurrentAction = Hold;
    RunRowClock(FrameTimer, static_cast<float>(ElapsedMs(gameTime)));
    StepRow(FrameTimer, Frame, gatestep::WaitPose);
    Enemy::Update(gameTime);
}

// The centre is cut to whole pixels before the muzzle distance is added on the facing side. The
// first aim and each later one start from this same point.
fw::Vector2 GateBoss::AimPoint(fw::Vector2 centre, int facing) {
    return {static_cast<float>(static_cast<int>(centre.X)) + MuzzleAhead * static_cast<float>(facing),
            static_cast<float>(static_cast<int>(centre.Y))};
}

}  // namespace game
