/*
 * Moves a platform by Parameter.X, its horizontal speed, toward Target.X. Each update moves first,
 * then Park stops it at the target, Steer sets the speed for the next update, and StepSplit runs
 * the countdown. Splits and rides work by changing Target and leave the motion to Steer and Park.
 * OnTouch carries the player and may start a ride, which locks the controls until Park ends it.
 */
#include "objects/features/SplittingObject.h"

#include <memory>
#include <string>

#include "combat/DriftParticle.h"
#include "combat/TumblingDebris.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/features/PlatformLanding.h"
#include "objects/features/PropSupport.h"
#include "player/Player.h"
#include "shared/GameState.h"
#include "shared/RoomRulesHere.h"

namespace game {

namespace {
namespace splitting_object {
constexpr int FirstBurstKind = 400;
constexpr float ExhaustAlpha = 220.0f;
constexpr float ExhaustDepth = 100.0f;
constexpr int ExhaustRate = 20;
const fw::Vector2 ExhaustVelocity{-10.0f, 0.0f};
const fw::Vector2 ThrowOff{10.0f, -12.0f};  // the player's velocity when the ride ends
}  // namespace splitting_object
}  // namespace

SplittingObject::SplittingObject(fw::Vector2 position) {
    Kind = kind::KindSplittingObject;
    Texture = LoadSheet(asset::AssetSplitter);
    FlameTexture = LoadSheet(asset::AssetSplitterFlame);
    Position = position;
    Size = fw::Vector2(128.0f, 16.0f);
    Depth = 80.0f;
    Target = position;
}

void SplittingObject::Update(const fw::GameTime& gameTime) {
    StepFlame(FrameMs(gameTime));
    // Only the movement is held; flame, steering and countdown go on.
    const bool held = RoomRulesHere<Rules>().RideEndsHere && (GameState::SwitchPending || GameState::FadeAlpha != 0);
    if (!held) Position.X += Parameter.X;
    Park();
    Steer();
    StepSplit();
    // LeaveX lies 2 units beyond GoneX, so a platform that Park has stopped at its leaving target
    // still counts as gone.
    if (Position.X < GoneX) Alive = false;
}

void SplittingObject::StepFlame(int ms) {
    // The flame's clock runs even with the exhaust off; with it on, each flame step gives one
    // particle.
    if (!Advance(Flame, FlameSheet, ms) || !Exhaust) return;
    const fw::Vector2 at = Position + fw::Vector2(props::NextF(-16, 16), props::NextF(0, 32));
    GameState::Particles.push_back(
        std::make_shared<DriftParticle>(at, splitting_object::ExhaustVelocity, splitting_object::ExhaustAlpha,
                                        splitting_object::ExhaustDepth, splitting_object::ExhaustRate));
}

// Stops only what has passed its target: with the target at 500, a step of 8 from 497 reaches 505
// and is set back to 500. Landing exactly on 500 keeps the speed, and the next update's overshoot
// parks it.
void SplittingObject::Park() {
    float& vx = Parameter.X;
    if (vx < 0.0f && Position.X < Target.X) {
        vx = 0.0f;
        Position.X = Target.X;
    }
    if (vx > 0.0f && Position.X > Target.X) {
        vx = 0.0f;
        Position.X = Target.X;
        if (RoomRulesHere<Rules>().RideEndsHere) {
            if (Player* player = GameState::PlayerInstance.get()) {
                // Undoes the lock set by StartRide.
                player->ControlsLocked = false;
                player->Velocity = splitting_object::ThrowOff;
            }
            Burst();
        }
    }
}

// It accelerates toward a target on its right, but leaves for one on its left at full speed.
void SplittingObject::Steer() {
    // From rest, 0.5 per update reaches the top speed of 8 after 16 updates.
    float& vx = Parameter.X;
    if (Target.X > Position.X && vx < TopSpeed) vx += Acceleration;
    if (Target.X < Position.X && vx > -TopSpeed) vx = -TopSpeed;
}

void SplittingObject::StepSplit() {
    // Disarmed is -100, so any value from -99 up counts as running.
    if (SplitTimer < Disarmed + 1) return;
    SplitTimer -= SplitStep;
    // Armed at 400, it stands at -88 after 61 updates and at -96 after 62, which is when it
    // splits.
    if (SplitTimer >= SplitBelow) return;
    // Needed because -96 would still count as running and split again on the next update.
    SplitTimer = Disarmed;
    auto replacement = std::make_shared<SplittingObject>(fw::Vector2(Position.X + ReplacementOffset, Position.Y));
    // The newcomer takes over the place where this one stands now, not this one's target. At 8
    // units per update it covers the 1280 in 160 moves.
    replacement->Target.X = Position.X;
    if (Level* level = GameState::CurrentLevel.get()) level->Objects.push_back(replacement);
    Target.X = LeaveX;
    Exhaust = false;
}

void SplittingObject::Burst() {
    Alive = false;
    for (int k = 0; k < BurstPieces; ++k) {
        const fw::Vector2 velocity(props::NextF(-100, 100) / 10.0f, props::NextF(-70, -30) / 10.0f);
        const float spin = props::NextF(-18, 18);
        // The random thousandths make it unlikely that two pieces share a depth.
        const float depth = props::NextF(52, 70) + props::NextF(0, 1000) / 1000.0f;
        GameState::Debris.push_back(std::make_shared<TumblingDebris>(
            Position + fw::Vector2(32.0f, 20.0f), velocity, 32, 32, spin, depth, splitting_object::FirstBurstKind + k));
    }
}

void SplittingObject::OnTouch(const std::string&) {
    Player* player = GameState::PlayerInstance.get();
    if (!player || !platformlanding::Land(*player, *this, FallTermOnIt)) return;
    // Adds the platform's own speed, so the player keeps his place on it while it moves.
    player->Position.X += Parameter.X;
    player->ActivityTimer = QuietFramesOnIt;
    // The player is 64 wide and the platform 128: with the platform at X 300, his X must lie
    // between 300 and 364.
    const bool fullyOn = player->Position.X > Position.X && player->Position.X + 64.0f < Position.X + Size.X;
    // The lock test keeps a ride from starting again at each touch, which would push the target
    // another 900 units away.
    if (RoomRulesHere<Rules>().RidesOffWhenBoarded && fullyOn && !player->ControlsLocked) StartRide();
}

void SplittingObject::StartRide() {
    // Not tested for null: OnTouch, its caller, has done so.
    Player* player = GameState::PlayerInstance.get();
    player->ResetAbilities();
    player->ControlsLocked = true;
    player->Velocity.X = 0.0f;
    Target.X += RideDistance;
    GameState::PlaySound(cue::CueSplitterRide, Position);
    Exhaust = true;
}

// Four windows, 60 apart, make it blink as the countdown falls. From 400 the first warning value
// is 352 and the last of that window 304. The resting value of -100 lies outside them all.
bool SplittingObject::Warning() const {
    const int t = SplitTimer;
    return (t >= -59 && t <= -1) || (t > 60 && t < 120) || (t > 180 && t < 240) || (t > 300 && t < 360);
}

void SplittingObject::Draw(fw::SpriteBatch& batch) {
    // Acceleration leaves half units in the position; they are cut off for drawing only.
    const fw::Vector2 at(static_cast<float>(static_cast<int>(Position.X)),
                         static_cast<float>(static_cast<int>(Position.Y)));
    if (Warning()) {
        DrawFrame(batch, Texture, PlatformSheet, at, WarningPose, {.Depth = Depth});
        // The flame is skipped along with the normal pose, though particles may still appear.
        return;
    }
    DrawFrame(batch, Texture, PlatformSheet, at, 0, {.Depth = Depth});
    if (Exhaust)
        DrawFrame(batch, FlameTexture, FlameSheet, fw::Vector2(at.X - 60.0f, at.Y), Flame.Frame,
                  {.Depth = Depth - 1.0f});
}

void SplittingObject::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, PlatformSheet.WithScale(1.0f), at, 0, {.Depth = Depth});
}

}  // namespace game
