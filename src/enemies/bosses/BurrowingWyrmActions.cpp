// The wyrm's actions: pauses, its spit fans and volleys, the hornet brood, rising, diving, the
// shudder at the top and the move under the player's half of the hall.
#include <algorithm>
#include <memory>

#include "combat/ArcingShot.h"
#include "combat/TumblingDebris.h"
#include "enemies/bosses/BurrowingWyrm.h"
#include "enemies/contact/DartingHornet.h"
#include "level/Level.h"
#include "names/CueNames.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {

namespace wyrmactions {
constexpr float PauseMs = 100.0f;
constexpr int PauseFrames = 2;
constexpr int IdleFrames = 5;
constexpr float FanMs = 130.0f;
constexpr int FanFireFrame = 4;
constexpr int FanEndFrame = 6;
constexpr float BroodMs = 120.0f;
constexpr int BroodFirstFrame = 5;
constexpr int BroodLoopFrame = 3;
constexpr int BroodFirstCount = 4;  // the count starts here, so 14 hornets leave
constexpr int BroodLastCount = 17;
constexpr float VolleyMs = 150.0f;
constexpr int VolleyShotEvery = 4;  // frames
constexpr int VolleyEndFrame = 11;
constexpr int VolleyLoopFrame = 5;
constexpr int VolleyRepeats = 5;  // repeats after the first pass, less one
constexpr int VolleyShotRise = 2;
constexpr float VolleyShotY = -5.0f;
constexpr float ClimbMs = 100.0f;
constexpr int ClimbLastFrame = 4;
constexpr SheetAnimation ClimbPose{.FrameMs = ClimbMs, .Last = ClimbLastFrame};
// Its actions' poses on the fighting frame's clock. The fan plays once; the brood and the volley loop
// their last frames (BroodLoopFrame.., VolleyLoopFrame..), each pass past the end a hornet, a repeat.
constexpr SheetAnimation FanPose{.FrameMs = FanMs, .Last = FanEndFrame - 1};
// Last names a frame that is still shown, hence the end frame less one: 5 - 1 = 4, so the brood
// loops frames 3 and 4.
constexpr SheetAnimation BroodPose{.FrameMs = BroodMs, .First = BroodLoopFrame, .Last = BroodFirstFrame - 1};
constexpr SheetAnimation VolleyPose{.FrameMs = VolleyMs, .First = VolleyLoopFrame, .Last = VolleyEndFrame - 1};
constexpr float RiseSpeed = 7.0f;
constexpr float DiveSpeed = 7.0f;
constexpr float DiveShake = 10.0f;
constexpr float DiveShakeDecay = 0.96f;
constexpr int GreenFlashLow = 9;  // the green tint flickers back up once it has faded to this
constexpr int GreenFlashMin = 30;
constexpr int GreenFlashMax = 80;
constexpr int DustPoints = 9;
constexpr float ShudderMs = 25.0f;
constexpr int ShudderJolts = 31;
constexpr float ShudderTopY = 370.0f;
constexpr float UndergroundMs = 1000.0f;
constexpr float SurfaceSplitX = 1021.0f;
constexpr float SurfaceLeftX = 600.0f;
constexpr float SurfaceRightX = 1470.0f;
constexpr int SparkPoints = 4;
constexpr int SparkFirstKind = 37;
constexpr int DustKindNear = 31;
constexpr int DustKindFar = 32;
constexpr int PieceSide = 4;

// The two fans: each row an offset and a velocity, both with x along the facing.
struct FanShot {
    fw::Vector2 Offset;
    fw::Vector2 Velocity;
};
// FireFan reads five rows from whichever table it picks, so both tables must keep five. Row for
// row, FanB's shots start 2 units slower upwards and fly flatter.
const FanShot FanA[] = {{{10.0f, -13.0f}, {15.0f, -8.0f}},
                        {{7.0f, -12.0f}, {12.0f, -7.0f}},
                        {{4.0f, -11.0f}, {9.0f, -6.0f}},
                        {{2.0f, -10.0f}, {6.0f, -5.0f}},
                        {{1.0f, -8.0f}, {3.0f, -4.0f}}};
const FanShot FanB[] = {{{13.0f, -12.0f}, {14.0f, -6.0f}},
                        {{10.0f, -11.0f}, {11.0f, -5.0f}},
                        {{7.0f, -10.0f}, {8.0f, -4.0f}},
                        {{4.0f, -9.0f}, {5.0f, -3.0f}},
                        {{2.0f, -8.0f}, {2.0f, -2.0f}}};

// The sparks of a volley's frames.
bool SparkFrame(int frame) {
    switch (frame) {
        case 4:
        case 5:
        case 6:
        case 8:
        case 9:
        case 11:
        case 12:
        case 13:
        case 15:
        case 16:
        case 17:
            return true;
        default:
            return false;
    }
}

float Between(int min, int max) { return static_cast<float>(GameState::SharedRandom.Next(min, max)); }

float Fraction() { return static_cast<float>(GameState::SharedRandom.Next(1000)) / 1000.0f; }
}  // namespace wyrmactions

}  // namespace

// Runs one update of the given action. Each step method calls EndAction by itself, so true says
// only that the number has an action here, not that the action is over.
bool BurrowingWyrm::Act(int action, const fw::GameTime&) {
    switch (action) {
        case Pause:
            StepCount(wyrmactions::PauseFrames);
            return true;
        case Idle:
            StepCount(wyrmactions::IdleFrames);
            return true;
        case Fan:
            StepFan();
            return true;
        case Brood:
            StepBrood();
            return true;
        case Volley:
            StepVolley();
            return true;
        case Rise:
            StepRise();
            return true;
        case Dive:
            StepDive();
            return true;
        case Shudder:
            StepShudder();
            return true;
        case Burrow:
            StepBurrow();
            return true;
        case Defeat:
            StepDefeat();
            return true;
        default:
            return false;
    }
}

// The count becomes an inclusive last frame: from frame 0, a count of 2 shows frames 0 and 1,
// about 200 ms, and 5 lasts about 500 ms.
void BurrowingWyrm::StepCount(int last) {
    if (Advance(Clock(), SheetAnimation{.FrameMs = wyrmactions::PauseMs, .Last = last - 1}).Ended) EndAction();
}

void BurrowingWyrm::StepFan() {
    const SheetStep step = Advance(Clock(), wyrmactions::FanPose);
    // Without this return the fan would be fired again on every update for as long as frame 4
    // lasts.
    if (!step) return;
    if (Frame == wyrmactions::FanFireFrame) FireFan();
    if (step.Ended) EndAction();
}

// Multiplying x by Facing mirrors the tables. With Facing -1, the first row of FanA starts at
// (-10, -13) from Position and flies at (-15, -8). AltFan flips at each call, so the two fans
// alternate from one action to the next.
void BurrowingWyrm::FireFan() {
    const wyrmactions::FanShot* fan = AltFan ? wyrmactions::FanB : wyrmactions::FanA;
    AltFan = !AltFan;
    const float f = static_cast<float>(Facing);
    for (int i = 0; i < 5; ++i) {
        const fw::Vector2 at = Position + fw::Vector2(fan[i].Offset.X * f, fan[i].Offset.Y);
        GameState::Projectiles.push_back(
            std::make_shared<ArcingShot>(at, fw::Vector2(fan[i].Velocity.X * f, fan[i].Velocity.Y)));
    }
    GameState::PlaySound(cue::CueWyrmFan, Position);
}

void BurrowingWyrm::StepBrood() {
    // Only a pass beyond frame 4 goes on. The loop is two frames of 120 ms, so hornets after the
    // first leave about 240 ms apart.
    if (!Advance(Clock(), wyrmactions::BroodPose).Ended) return;
    // Zero stands for no hornet yet, so RepeatCount must be zero when the brood begins. The first
    // hornet makes it 5, the fourteenth 18, which is past BroodLastCount and ends the action.
    if (RepeatCount == 0) RepeatCount = wyrmactions::BroodFirstCount;
    RepeatCount += 1;
    GameState::PlaySound(cue::CueWyrmBrood, Position);
    const float f = static_cast<float>(Facing);
    auto hornet = std::make_shared<DartingHornet>(Position + fw::Vector2(16.0f * f, 0.0f));
    hornet->Row = DartingHornet::Active;
    hornet->Velocity.X = f * wyrmactions::Between(15, 25);
    if (Level* level = GameState::CurrentLevel.get()) level->Foes.push_back(hornet);
    if (RepeatCount > wyrmactions::BroodLastCount) EndAction();
}

void BurrowingWyrm::StepVolley() {
    // Runs before the clock advances, so sparks fly on every update of a spark frame, while a shot
    // below leaves once, as its frame is entered.
    if (wyrmactions::SparkFrame(Frame)) VolleySparks();
    const SheetStep step = Advance(Clock(), wyrmactions::VolleyPose);
    if (!step) return;
    // From frame 0 the first pass fires at frames 4 and 8; later passes start at frame 5 and fire
    // at 8 alone. Seven passes give eight shots, each 2 faster than the last, so the eighth leaves
    // 14 above the first.
    if (!step.Ended && Frame % wyrmactions::VolleyShotEvery == 0) {
        const float speed = static_cast<float>(Facing * ShotSpeed);
        const fw::Vector2 velocity(speed, wyrmactions::VolleyShotY);
        GameState::Projectiles.push_back(std::make_shared<ArcingShot>(Position + velocity, velocity));
        ShotSpeed += wyrmactions::VolleyShotRise;
    }
    if (!step.Ended) return;
    // The first six passes raise the count from 0 to 6, and the seventh finds 6 > 5 and ends the
    // action. ShotSpeed is put back here, or the next volley would start at this one's final
    // speed.
    if (RepeatCount > wyrmactions::VolleyRepeats) {
        EndAction();
        ShotSpeed = FirstShotSpeed;
    } else {
        RepeatCount += 1;
    }
}

void BurrowingWyrm::VolleySparks() const {
    const int x = static_cast<int>(Position.X);
    const int y = static_cast<int>(Position.Y);
    for (int i = 0; i < wyrmactions::SparkPoints; ++i) {
        const fw::Vector2 at(wyrmactions::Between(x - 32, x + 32), wyrmactions::Between(y - 48, y + 16));
        // The upper bound grows with RepeatCount, from 11 in the first pass to 17 in the seventh,
        // so the sparks speed up along with the shots.
        const fw::Vector2 velocity(static_cast<float>(Facing) * wyrmactions::Between(5, RepeatCount + 11),
                                   wyrmactions::Between(-6, -3));
        for (int piece = 0; piece < 2; ++piece) {
            const float spin = wyrmactions::Between(-18, 18);
            const float depth = wyrmactions::Between(52, 80) + wyrmactions::Fraction();
            const int kind = wyrmactions::SparkFirstKind + GameState::SharedRandom.Next(3);
            GameState::Debris.push_back(std::make_shared<TumblingDebris>(at, velocity, wyrmactions::PieceSide,
                                                                         wyrmactions::PieceSide, spin, depth, kind));
        }
    }
}

// Dust thrown up from the floor under the head.
void BurrowingWyrm::ThrowDust(float headX, int facing, int points) {
    // Each point throws a pair of pieces, one of each dust kind, from the same place at the same
    // velocity: 9 points make 18 pieces a call. They start at DustY whatever the body's height.
    const int x = static_cast<int>(headX);
    for (int i = 0; i < points; ++i) {
        const fw::Vector2 at(wyrmactions::Between(x - 32, x + 32), DustY);
        const fw::Vector2 velocity(static_cast<float>(facing) * wyrmactions::Between(-6, 7),
                                   wyrmactions::Between(-10, -3));
        const float spinNear = wyrmactions::Between(-18, 18);
        const float depthNear = static_cast<float>(GameState::SharedRandom.Next(38)) + wyrmactions::Fraction();
        GameState::Debris.push_back(std::make_shared<TumblingDebris>(at, velocity, wyrmactions::PieceSide,
                                                                     wyrmactions::PieceSide, spinNear, depthNear,
                                                                     wyrmactions::DustKindNear));
        const float spinFar = wyrmactions::Between(-18, 18);
        const float depthFar = static_cast<float>(GameState::SharedRandom.Next(40)) + wyrmactions::Fraction();
        GameState::Debris.push_back(std::make_shared<TumblingDebris>(
            at, velocity, wyrmactions::PieceSide, wyrmactions::PieceSide, spinFar, depthFar, wyrmactions::DustKindFar));
    }
}

void BurrowingWyrm::StepRise() {
    if (GameState::TintCounter3 <= wyrmactions::GreenFlashLow)
        GameState::TintCounter3 = GameState::SharedRandom.Next(wyrmactions::GreenFlashMin, wyrmactions::GreenFlashMax);
    ShakeTime = ShakeStart;
    ThrowDust(Position.X, Facing, wyrmactions::DustPoints);
    // The test comes before the move, so the last move can overshoot RisenY by less than 7 units;
    // the next update sets the exact height and ends the action. With 3 units to go, the wyrm
    // stands 4 too high for one update.
    if (Position.Y > RisenY) {
        Position.Y -= wyrmactions::RiseSpeed;
    } else {
        Position.Y = RisenY;
        EndAction();
        Restart(Clock(), 0);
    }
    Climb();
}

// Mirrors StepRise: Y grows until it reaches DivedY and is then set to it. It shakes the camera
// where the rise sets ShakeTime, and throws no dust.
void BurrowingWyrm::StepDive() {
    if (GameState::CameraInstance)
        GameState::CameraInstance->Shake(wyrmactions::DiveShake, wyrmactions::DiveShakeDecay);
    if (Position.Y < DivedY) {
        Position.Y += wyrmactions::DiveSpeed;
    } else {
        Position.Y = DivedY;
        EndAction();
        Restart(Clock(), 0);
    }
    Climb();
}

// The climbing animation of a rise or a dive.
void BurrowingWyrm::Climb() { Advance(Clock(), wyrmactions::ClimbPose); }

void BurrowingWyrm::StepShudder() {
    ShakeTime = ShakeStart;
    Frame = GameState::SharedRandom.Next(2);  // its own rule: a random frame
    if (Tick(wyrmactions::ShudderMs)) {
        // Thirty-one ticks jolt the body and the next one ends the action: 32 ticks of 25 ms,
        // about 800 ms.
        if (RepeatCount >= wyrmactions::ShudderJolts) {
            EndAction();
        } else {
            RepeatCount += 1;
            const float dx = wyrmactions::Between(-6, 7);
            const float dy = wyrmactions::Between(-6, 7);
            Position += fw::Vector2(dx, dy);
        }
    }
    // Held on every update, since jolts could carry the body out of this band. Only Y is held; X
    // keeps its jolts. std::clamp requires RisenY to be no greater than ShudderTopY.
    Position.Y = std::clamp(Position.Y, RisenY, wyrmactions::ShudderTopY);
}

// Lasts two ticks of a second each. Nothing is seen of the first second; its tick moves the wyrm,
// and dust then marks the new place through the next second.
void BurrowingWyrm::StepBurrow() {
    if (Tick(wyrmactions::UndergroundMs)) {
        RepeatCount += 1;
        if (RepeatCount == 1) {
            // The side is chosen once, at the first tick, and later moves of the player don't
            // change it. A player at 1200 brings the wyrm to 1470; one at exactly 1021, or no
            // player at all, to 600.
            const Player* player = GameState::PlayerInstance.get();
            Position.X = player && player->Position.X > wyrmactions::SurfaceSplitX ? wyrmactions::SurfaceRightX
                                                                                   : wyrmactions::SurfaceLeftX;
        }
        if (RepeatCount >= 2) EndAction();
    }
    if (RepeatCount < 1) return;
    ShakeTime = ShakeStart;
    ThrowDust(Position.X, Facing, wyrmactions::DustPoints);
}

}  // namespace game
