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

constexpr float ActPauseMs = 100.0f;
constexpr int ActPauseFrames = 2;
constexpr int ActIdleFrames = 5;
constexpr float ActFanMs = 130.0f;
constexpr int ActFanFireFrame = 4;
constexpr int ActFanEndFrame = 6;
constexpr float ActBroodMs = 120.0f;
constexpr int ActBroodFirstFrame = 5;
constexpr int ActBroodLoopFrame = 3;
constexpr int ActBroodFirstCount = 4;  // the count starts here, so 14 hornets leave
constexpr int ActBroodLastCount = 17;
constexpr float ActVolleyMs = 150.0f;
constexpr int ActVolleyShotEvery = 4;  // frames
constexpr int ActVolleyEndFrame = 11;
constexpr int ActVolleyLoopFrame = 5;
constexpr int ActVolleyRepeats = 5;  // repeats after the first pass, less one
constexpr int ActVolleyShotRise = 2;
constexpr float ActVolleyShotY = -5.0f;
constexpr float ActClimbMs = 100.0f;
constexpr int ActClimbLastFrame = 4;
constexpr float ActRiseSpeed = 7.0f;
constexpr float ActDiveSpeed = 7.0f;
constexpr float ActDiveShake = 10.0f;
constexpr float ActDiveShakeDecay = 0.96f;
constexpr int ActGreenFlashLow = 9;  // the green tint flickers back up once it has faded to this
constexpr int ActGreenFlashMin = 30;
constexpr int ActGreenFlashMax = 80;
constexpr int ActDustPoints = 9;
constexpr float ActShudderMs = 25.0f;
constexpr int ActShudderJolts = 31;
constexpr float ActShudderTopY = 370.0f;
constexpr float ActBurrowMs = 1000.0f;
constexpr float ActBurrowSplitX = 1021.0f;
constexpr float ActBurrowLeftX = 600.0f;
constexpr float ActBurrowRightX = 1470.0f;
constexpr int ActSparkPoints = 4;
constexpr int ActSparkFirstKind = 37;
constexpr int ActDustKindNear = 31;
constexpr int ActDustKindFar = 32;
constexpr int ActPieceSide = 4;

// The two fans: each row an offset and a velocity, both with x along the facing.
struct ActFanShot {
    fw::Vector2 Offset;
    fw::Vector2 Velocity;
};
const ActFanShot ActFanA[] = {{{10.0f, -13.0f}, {15.0f, -8.0f}},
                              {{7.0f, -12.0f}, {12.0f, -7.0f}},
                              {{4.0f, -11.0f}, {9.0f, -6.0f}},
                              {{2.0f, -10.0f}, {6.0f, -5.0f}},
                              {{1.0f, -8.0f}, {3.0f, -4.0f}}};
const ActFanShot ActFanB[] = {{{13.0f, -12.0f}, {14.0f, -6.0f}},
                              {{10.0f, -11.0f}, {11.0f, -5.0f}},
                              {{7.0f, -10.0f}, {8.0f, -4.0f}},
                              {{4.0f, -9.0f}, {5.0f, -3.0f}},
                              {{2.0f, -8.0f}, {2.0f, -2.0f}}};

// The sparks of a volley's frames.
bool ActSparkFrame(int frame) {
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

float ActR(int min, int max) { return static_cast<float>(GameState::SharedRandom.Next(min, max)); }

float ActFraction() { return static_cast<float>(GameState::SharedRandom.Next(1000)) / 1000.0f; }

}  // namespace

bool BurrowingWyrm::Act(int action, const fw::GameTime&) {
    switch (action) {
        case Pause:
            StepCount(ActPauseFrames);
            return true;
        case Idle:
            StepCount(ActIdleFrames);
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

void BurrowingWyrm::StepCount(int last) {
    if (FrameStep(ActPauseMs) && Frame >= last) EndAction();
}

void BurrowingWyrm::StepFan() {
    if (!FrameStep(ActFanMs)) return;
    if (Frame == ActFanFireFrame) FireFan();
    if (Frame >= ActFanEndFrame) EndAction();
}

void BurrowingWyrm::FireFan() {
    const ActFanShot* fan = AltFan ? ActFanB : ActFanA;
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
    if (!FrameStep(ActBroodMs) || Frame < ActBroodFirstFrame) return;
    if (RepeatCount == 0) RepeatCount = ActBroodFirstCount;
    RepeatCount += 1;
    GameState::PlaySound(cue::CueWyrmBrood, Position);
    const float f = static_cast<float>(Facing);
    auto hornet = std::make_shared<DartingHornet>(Position + fw::Vector2(16.0f * f, 0.0f));
    hornet->Row = DartingHornet::Active;
    hornet->Velocity.X = f * ActR(15, 25);
    if (Level* level = GameState::CurrentLevel.get()) level->Foes.push_back(hornet);
    if (RepeatCount > ActBroodLastCount)
        EndAction();
    else
        Frame = ActBroodLoopFrame;
}

void BurrowingWyrm::StepVolley() {
    if (ActSparkFrame(Frame)) VolleySparks();
    if (!FrameStep(ActVolleyMs)) return;
    if (Frame % ActVolleyShotEvery == 0) {
        const float speed = static_cast<float>(Facing * ShotSpeed);
        const fw::Vector2 velocity(speed, ActVolleyShotY);
        GameState::Projectiles.push_back(std::make_shared<ArcingShot>(Position + velocity, velocity));
        ShotSpeed += ActVolleyShotRise;
    }
    if (Frame < ActVolleyEndFrame) return;
    if (RepeatCount > ActVolleyRepeats) {
        EndAction();
        ShotSpeed = FirstShotSpeed;
    } else {
        RepeatCount += 1;
        Frame = ActVolleyLoopFrame;
    }
}

void BurrowingWyrm::VolleySparks() const {
    const int x = static_cast<int>(Position.X);
    const int y = static_cast<int>(Position.Y);
    for (int i = 0; i < ActSparkPoints; ++i) {
        const fw::Vector2 at(ActR(x - 32, x + 32), ActR(y - 48, y + 16));
        const fw::Vector2 velocity(static_cast<float>(Facing) * ActR(5, RepeatCount + 11), ActR(-6, -3));
        for (int piece = 0; piece < 2; ++piece) {
            const float spin = ActR(-18, 18);
            const float depth = ActR(52, 80) + ActFraction();
            const int kind = ActSparkFirstKind + GameState::SharedRandom.Next(3);
            GameState::Debris.push_back(
                std::make_shared<TumblingDebris>(at, velocity, ActPieceSide, ActPieceSide, spin, depth, kind));
        }
    }
}

// Dust thrown up from the floor under the head.
void BurrowingWyrm::ThrowDust(float headX, int facing, int points) {
    const int x = static_cast<int>(headX);
    for (int i = 0; i < points; ++i) {
        const fw::Vector2 at(ActR(x - 32, x + 32), DustY);
        const fw::Vector2 velocity(static_cast<float>(facing) * ActR(-6, 7), ActR(-10, -3));
        const float spinNear = ActR(-18, 18);
        const float depthNear = static_cast<float>(GameState::SharedRandom.Next(38)) + ActFraction();
        GameState::Debris.push_back(std::make_shared<TumblingDebris>(at, velocity, ActPieceSide, ActPieceSide, spinNear,
                                                                     depthNear, ActDustKindNear));
        const float spinFar = ActR(-18, 18);
        const float depthFar = static_cast<float>(GameState::SharedRandom.Next(40)) + ActFraction();
        GameState::Debris.push_back(std::make_shared<TumblingDebris>(at, velocity, ActPieceSide, ActPieceSide, spinFar,
                                                                     depthFar, ActDustKindFar));
    }
}

void BurrowingWyrm::StepRise() {
    if (GameState::TintCounter3 <= ActGreenFlashLow)
        GameState::TintCounter3 = GameState::SharedRandom.Next(ActGreenFlashMin, ActGreenFlashMax);
    ShakeTime = ShakeStart;
    ThrowDust(Position.X, Facing, ActDustPoints);
    if (Position.Y > RisenY) {
        Position.Y -= ActRiseSpeed;
    } else {
        Position.Y = RisenY;
        EndAction();
        FrameTimer = 0.0f;
    }
    Climb();
}

void BurrowingWyrm::StepDive() {
    if (GameState::CameraInstance) GameState::CameraInstance->Shake(ActDiveShake, ActDiveShakeDecay);
    if (Position.Y < DivedY) {
        Position.Y += ActDiveSpeed;
    } else {
        Position.Y = DivedY;
        EndAction();
        FrameTimer = 0.0f;
    }
    Climb();
}

// The climbing animation of a rise or a dive.
void BurrowingWyrm::Climb() {
    if (FrameStep(ActClimbMs) && Frame > ActClimbLastFrame) Frame = 0;
}

void BurrowingWyrm::StepShudder() {
    ShakeTime = ShakeStart;
    Frame = GameState::SharedRandom.Next(2);
    if (Tick(ActShudderMs)) {
        if (RepeatCount >= ActShudderJolts) {
            EndAction();
        } else {
            RepeatCount += 1;
            const float dx = ActR(-6, 7);
            const float dy = ActR(-6, 7);
            Position += fw::Vector2(dx, dy);
        }
    }
    Position.Y = std::clamp(Position.Y, RisenY, ActShudderTopY);
}

void BurrowingWyrm::StepBurrow() {
    if (Tick(ActBurrowMs)) {
        RepeatCount += 1;
        if (RepeatCount == 1) {
            const Player* player = GameState::PlayerInstance.get();
            Position.X = player && player->Position.X > ActBurrowSplitX ? ActBurrowRightX : ActBurrowLeftX;
        }
        if (RepeatCount >= 2) EndAction();
    }
    if (RepeatCount < 1) return;
    ShakeTime = ShakeStart;
    ThrowDust(Position.X, Facing, ActDustPoints);
}

}  // namespace game
