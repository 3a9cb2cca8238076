/*
 * Simulates a vehicle that the player boards, drives, jumps, fires and smashes with. State and the
 * animation clock decide what it may do, Parameter holds its velocity, and Riding tells boarding
 * from leaving, as both use the same animations in opposite directions. Update steps the
 * animation, then takes the rider's input, then moves and collides vertically and afterwards
 * horizontally, and last carries the rider along. OnGround comes from the collision pass, so the
 * input code sees the result of the previous update. While he rides, the vehicle's health is kept
 * in the player and is copied back when he leaves.
 */
#include "objects/features/RideableVehicle.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "combat/DroppedShot.h"
#include "combat/Particle.h"
#include "combat/Pickup.h"
#include "combat/SparkEffect.h"
#include "dialogue/DialogueQuery.h"
#include "enemies/Enemy.h"
#include "fw/SpriteBatch.h"
#include "level/CellWindow.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/features/ItemGiver.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace {
namespace rideable_vehicle {

constexpr float KeyPromptScale = 3.0f;          // the keyboard's key is drawn smaller than the pad's buttons
constexpr int PadButtonHeight = 18;             // the pad's button icon runs two pixels into the cell below
const fw::Vector2 SpriteOffset(156.0f, 84.0f);  // the sheet frame's corner from the box corner
const fw::Vector2 RiderInBox(32.0f, 32.0f);     // the player's position inside the box
constexpr int DepthBase = 70;
constexpr int HurtRowOffset = 6;  // rows 6..11: the states in the hurt colours
constexpr int ParkedLastFrame = 14;
constexpr int BoardingLastFrame = 11;
constexpr int JumpingLastFrame = 6;
constexpr int IdleLastFrame = 5;
constexpr int DrivingLastFrame = 7;
constexpr int SmashingLastFrame = 8;
constexpr int SmashHitFrame = 5;
constexpr int JumpTakeOffFrame = 3;
constexpr int JumpAirFrame = 4;  // held in the air until the landing
constexpr int JumpLandFrame = 5;
// Each state's run of its row, by state: driving and smashing show each frame a little longer; the
// ridden states loop, the others end on a change of state.
constexpr SheetAnimation StatePlays[RideableVehicle::StateCount] = {
    {.FrameMs = 50.0f, .Last = ParkedLastFrame, .End = SheetEnd::Hold},
    {.FrameMs = 50.0f, .Last = BoardingLastFrame, .End = SheetEnd::Hold},
    {.FrameMs = 50.0f, .Last = JumpingLastFrame, .End = SheetEnd::Hold},
    {.FrameMs = 50.0f, .Last = IdleLastFrame},
    {.FrameMs = 60.0f, .Last = DrivingLastFrame},
    {.FrameMs = 60.0f, .Last = SmashingLastFrame, .End = SheetEnd::Hold},
};
constexpr SheetAnimation StillPlay{.FrameMs = 50.0f};  // a state outside the table
constexpr float LandFrameTimerMs = 40.0f;
constexpr float Gravity = 0.5f;
constexpr float FallCap = 16.0f;
constexpr float StandingFallSpeed = 4.0f;  // kept while standing, so the landing test runs every frame
constexpr float HardLandingSpeed = 8.0f;
constexpr float HeadBumpSpeedCap = -10.0f;
constexpr float KnockDecay = 0.95f;
constexpr float KnockStop = 0.9f;
constexpr float PromptStep = 0.2f;
constexpr float LookLerp = 0.08f;
constexpr float CameraLookStep = 5.0f;
constexpr float LookReach = 250.0f;
constexpr float Shake = 8.0f;
constexpr float ShakeDecay = 0.95f;
constexpr float ShotSpeed = 15.0f;
constexpr int DustPuffPairs = 10;

// Inclusive whole-number draw from the shared generator.
int Roll(int low, int high) { return GameState::SharedRandom.Next(low, high + 1); }

fw::Rectangle CellBox(int row, int column) {
    return {column * Level::CellSize, row * Level::CellSize, Level::CellSize, Level::CellSize};
}

// The cells its box may meet: from one before the cell of its top-left corner to three past it.
CellWindow Cells(fw::Vector2 topLeft, const CollisionGrid& grid) { return CellWindow::Around(topLeft, 1, 4, grid); }

}  // namespace rideable_vehicle
}  // namespace

RideableVehicle::RideableVehicle(fw::Vector2 position) {
    Kind = kind::KindRideableVehicle;
    Texture = LoadSheet(GameState::CharacterVariant ? asset::AssetVehicle : asset::AssetVehicleAlt);
    // Position changes as the vehicle drives, while PlacedAt keeps the point it was created at.
    Position = PlacedAt = position;
    Size = fw::Vector2(static_cast<float>(Width), static_cast<float>(Height));
    Depth = RandomDepth(rideable_vehicle::DepthBase, 100, 100.0);
}

// Leaving clears Riding at once, but the rider stays inside while Boarding and then Parked play
// backwards; only Parked at frame 0 is empty.
bool RideableVehicle::HoldsRider() const { return Riding || State == Boarding || (State == Parked && Frame > 0); }

fw::Rectangle RideableVehicle::Box() const {
    return {static_cast<int>(Position.X), static_cast<int>(Position.Y), Width, Height};
}

// Changes the state and restarts the clock together, so the old state's frame and time do not leak
// into the new run. Callers may enter a run part way by giving a frame, and shorten that frame by
// giving time already spent.
void RideableVehicle::SetState(int state, int frame, float timer) {
    State = state;
    Restart(Clock(), frame, timer);
}

// ---- Boarding ----------------------------------------------------------------------------------

void RideableVehicle::OnTouch(const std::string&) {
    // Only an empty vehicle at rest with health left can be boarded; a Parked frame above 0 means
    // the leaving animation is still running.
    if (Riding || Frame != 0 || State != Parked || Health < 1) return;
    // Set before the cooldown and input checks, so the prompt shows even when boarding is not
    // possible yet.
    Touched = true;
    Player* player = GameState::PlayerInstance.get();
    if (MountCooldown > 0 || !InputState::ActionSpacePressedAny() || !player || !player->OnGround) return;
    GameState::PlayCueSequence(
        {cue::CueVehicleBoard1, cue::CueVehicleBoard2, cue::CuePlayerDash, cue::CuePlayerDash, cue::CuePlayerDash},
        {200, 800, 737, 200});
    // TryDismount tests the same cooldown, so a press soon after boarding does not let the rider
    // out again.
    MountCooldown = ActionCooldownFrames;
    // State stays Parked here. With Riding set, StepAnimation plays Parked forwards and moves on
    // to Boarding and then Idle.
    Riding = true;
    player->ControlsLocked = true;
    player->Riding = true;
    // From here on the player's copy is the current health; Health is brought up to date on
    // leaving or on wreck.
    player->VehicleHealth = Health;
}

// Answers whether the vehicle took the hit, which is false with nobody riding. A new knock
// replaces the old one instead of adding to it.
bool RideableVehicle::TakeRiderHit(fw::Vector2 knock, int vehicleHealth) {
    if (!Riding) return false;
    Knockback = knock;
    if (vehicleHealth < 1) {
        Riding = false;
        // With Riding false, Boarding runs backwards from WreckFrame and lets the player out.
        // Health below 1 then keeps OnTouch from boarding again.
        SetState(Boarding, WreckFrame);
        Parameter.X = 0.0f;
        Health = vehicleHealth;
    }
    return true;
}

// ---- The frame ---------------------------------------------------------------------------------

void RideableVehicle::Update(const fw::GameTime& gameTime) {
    Player* player = GameState::PlayerInstance.get();
    StepPrompt();
    const int ms = FrameMs(gameTime);
    // MountCooldown counts updates, while FireCooldown counts milliseconds.
    if (MountCooldown > 0) --MountCooldown;
    if (FireCooldown > 0) FireCooldown -= ms;
    // Runs before the controls, so when boarding ends and the state becomes Idle the rider can
    // steer in the same update.
    StepAnimation(player, ms);
    if (Riding && player && (State == Idle || State == Jumping || State == Driving)) {
        RiddenControl(*player);
    } else if (State == Smashing) {
        if (OnGround) {
            // A smash on the ground stands still; in the air it can still be steered, but Facing
            // does not change.
            Parameter.X = 0.0f;
        } else {
            Parameter.X = InputState::MenuLeftHeld() ? -DriveSpeed : InputState::MenuRightHeld() ? DriveSpeed : 0.0f;
        }
    }
    // Vertical motion is settled first, which lifts the box out of the floor. Otherwise the
    // horizontal pass would take floor cells for walls and push the vehicle sideways.
    MoveVertically();
    CollideVertically();
    MoveHorizontally();
    CollideHorizontally();
    if (player) CollectPickups(*player);
    TouchGivers();
    // Done after both collision passes, so the rider sits at the final position and not inside a
    // wall the vehicle was pushed out of.
    if (player && player->Riding && HoldsRider()) player->Position = Position + rideable_vehicle::RiderInBox;
}

void RideableVehicle::StepPrompt() {
    if (Touched && PromptAlpha < 1.0f)
        PromptAlpha += rideable_vehicle::PromptStep;
    else if (!Touched && PromptAlpha > 0.0f)
        PromptAlpha -= rideable_vehicle::PromptStep;
    // OnTouch has to set this again before the next update, or the prompt starts to fade. At 0.2
    // an update, a full fade takes about five updates.
    Touched = false;
}

void RideableVehicle::StepAnimation(Player* player, int ms) {
    // Checked before State is used as an index into StatePlays.
    const bool known = State >= 0 && State < StateCount;
    const SheetAnimation& play = known ? rideable_vehicle::StatePlays[State] : rideable_vehicle::StillPlay;
    if (!known) {
        StepDue(Clock(), play, ms);  // no state of its own: its time runs and its frame stands
        return;
    }
    // Boarding plays forwards, leaving backwards.
    const SheetStep step = Advance(Clock(), play.Reversed((State == Parked || State == Boarding) && !Riding), ms);
    // The rules below run only when the animation takes a step, so a frame that lasts several
    // updates triggers its action once.
    if (!step) return;
    const bool ended = step.Ended;
    switch (State) {
        case Parked:
            StepParked(player, ended);
            break;
        case Boarding:
            // An ended run means the last frame when riding and the first when leaving. Going in
            // leads to Idle; coming out leads to the last Parked frame, which then plays back to
            // 0.
            if (ended && Riding) SetState(Idle);
            if (ended && !Riding) SetState(Parked, rideable_vehicle::ParkedLastFrame);
            break;
        case Jumping:
            StepJumping(ended);
            break;
        case Smashing:
            // Frame 5 of 0 to 8 is the blow; the remaining frames only play out before the return
            // to Idle.
            if (Frame == rideable_vehicle::SmashHitFrame) SmashHit();
            if (ended) SetState(Idle);
            break;
        default:
            break;
    }
}

void RideableVehicle::StepParked(Player* player, bool ended) {
    if (Riding) {
        // Played forwards, Parked is the first half of climbing in.
        if (ended) SetState(Boarding);
        return;
    }
    // The leaving animation lets the player out one frame before it comes to rest.
    if (Frame == 1 && player) {
        player->Riding = false;
        player->ControlsLocked = false;
    }
}

void RideableVehicle::StepJumping(bool ended) {
    // Frames 0 to 2 are the crouch, so the vehicle leaves the ground only on frame 3. This test
    // must come before the next one, which puts the frame back to 3; the following step then goes
    // to 4 and does not give the take-off speed again.
    if (Frame == rideable_vehicle::JumpTakeOffFrame) Parameter.Y = TakeOffSpeed;
    if (Frame == rideable_vehicle::JumpAirFrame && Parameter.Y < -2.0f)
        Frame = rideable_vehicle::JumpTakeOffFrame;  // its own rule: held while rising fast
    // and held in the air until the landing
    if (Frame == rideable_vehicle::JumpLandFrame) Frame = rideable_vehicle::JumpAirFrame;
    if (ended) SetState(Idle);
}

// ---- Ridden control ----------------------------------------------------------------------------

void RideableVehicle::RiddenControl(Player& player) {
    // Firing comes before Steer, so the volley uses the facing and speed of the previous update.
    if (InputState::ActionXPressedAny() && FireCooldown < 1) Volley();
    // ChooseState reads the speed that Steer sets, so the two must stay in this order.
    Steer();
    ChooseState();
    // A rider who has just climbed out drives no further this frame: a smash now would leave the
    // leaving animation for good and keep him shut inside.
    if (TryDismount(player)) return;
    LookAhead(player);
    if (InputState::ActionCPressedAny()) {
        GameState::PlayCueSequence({cue::CueVehicleSmash, cue::CueVehicleSmash}, {100});
        // Comes after ChooseState, which would otherwise replace Smashing with Idle or Driving in
        // the same update.
        SetState(Smashing);
        Parameter.X = 0.0f;
    }
}

void RideableVehicle::Steer() {
    // Left wins when both directions are held.
    if (InputState::MenuLeftHeld()) {
        Parameter.X = -DriveSpeed;
        Facing = 0;
    } else if (InputState::MenuRightHeld()) {
        Parameter.X = DriveSpeed;
        Facing = 1;
    } else {
        Parameter.X = 0.0f;
    }
    // No steering while crouching for the jump and while landing.
    if (State == Jumping && (Frame < rideable_vehicle::JumpTakeOffFrame || Frame > rideable_vehicle::JumpLandFrame))
        Parameter.X = 0.0f;
    // Facing may already have changed above; only the speed is cancelled while a switch is
    // pending.
    if (GameState::SwitchPending) Parameter.X = 0.0f;
}

void RideableVehicle::ChooseState() {
    if (Parameter.X != 0.0f) {
        // Driving and Idle do not interrupt Jumping, which ends through its own animation.
        if (State != Driving && State != Jumping) SetState(Driving);
    } else if (State != Idle && State != Jumping) {
        SetState(Idle);
    }
    // Rolling off an edge enters the jump at frame 4, past the take-off frame 3, so the fall gets
    // no upward push.
    if (!OnGround && State != Jumping) SetState(Jumping, rideable_vehicle::JumpAirFrame);
}

bool RideableVehicle::TryDismount(Player& player) {
    // The action is ignored in the air, during the cooldown, and while a note or speech bubble is
    // up.
    if (MountCooldown >= 1 || !InputState::ActionSpacePressedAny() || !OnGround || GameState::NoteTimer >= 1 ||
        query::SpeechBubbleOpen())
        return false;
    Riding = false;
    GameState::PlayCueSequence(
        {cue::CueVehicleLeave, cue::CuePlayerDash, cue::CuePlayerDash, cue::CuePlayerDash, cue::CueVehicleBoard1},
        {1, 50, 800, 200});
    MountCooldown = ActionCooldownFrames;
    // Riding is already false, so this run plays backwards towards Parked.
    SetState(Boarding, WreckFrame);
    Parameter.X = 0.0f;
    // Takes back the health that the player carried during the ride, ready for the next boarding.
    Health = player.VehicleHealth;
    return true;
}

// The camera looks ahead of the way the vehicle drives, and drifts back when it turns.
void RideableVehicle::LookAhead(Player& player) const {
    // Moves 8 percent of the remaining way per update: with a target of 100 the offset goes from 0
    // to 8, then to 15.36. It uses the target as the previous update left it.
    player.CameraOffset = fw::Vector2::Lerp(player.CameraOffset, player.CameraOffsetTarget, rideable_vehicle::LookLerp);
    float& x = player.CameraOffsetTarget.X;
    if (Parameter.X > 1.0f) {
        // Grows by 5 an update, so it takes 50 updates from the centre to the full 250.
        x = std::min(x + rideable_vehicle::CameraLookStep, rideable_vehicle::LookReach);
    } else if (Parameter.X < -1.0f) {
        x = std::max(x - rideable_vehicle::CameraLookStep, -rideable_vehicle::LookReach);
    } else if ((Facing == 1 && x < 0.0f) || (Facing == 0 && x > 0.0f)) {
        // Moves towards 0 by at most 2 an update: -100 becomes -98, while -2 becomes -0.6 and is
        // then set to 0 below. A vehicle that stops without turning keeps its lead.
        x -= std::clamp(x * 0.7f, -2.0f, 2.0f);
        if (x > -1.0f && x < 1.0f) x = 0.0f;
    }
}

// Five shots fanned from 70 to 110 degrees, from one of the two guns in turn.
void RideableVehicle::Volley() {
    GunToggle = !GunToggle;
    FireCooldown = VolleyCooldownMs;
    GameState::PlaySound(cue::CueVehicleFire, Position);
    const bool right = Facing == 1;
    // The fan is worked out for the right-hand side only, five angles centred on 90 degrees, and
    // mirrored below for the left.
    for (int degrees = 70; degrees <= 110; degrees += 10) {
        // Adding Parameter starts the shot one update's travel ahead, so it keeps up with the
        // moving vehicle.
        const fw::Vector2 origin = Position + fw::Vector2(0.0f, 72.0f) + Parameter;
        fw::Vector2 velocity =
            GameState::DirectionFromAngle(static_cast<float>(degrees) * fw::Pi / 180.0f) * rideable_vehicle::ShotSpeed;
        auto shot = std::make_shared<DroppedShot>(origin, velocity);
        shot->Depth = RandomDepth(74, 100, 100.0);
        if (right) {
            // GunToggle was flipped at the top, so successive volleys alternate between the two
            // offsets.
            shot->Position.X += GunToggle ? 28.0f : 160.0f;
        } else {
            shot->Position.X += GunToggle ? 76.0f : -52.0f;
            // Negating X turns the right-hand fan to the left and leaves the vertical part as it
            // is.
            shot->Velocity.X = -shot->Velocity.X;
        }
        // Only the first of the five shots adds a flash, so there is one per volley. Its offset is
        // measured from the shot's position, which already includes the gun.
        if (degrees == 70) {
            const float flash = right ? (GunToggle ? 32.0f : 38.0f) : (GunToggle ? -103.0f : -115.0f);
            GameState::TimedEffects.push_back(
                std::make_shared<SparkEffect>(shot->Position + fw::Vector2(flash, 0.0f), right ? 0 : 1));
        }
        GameState::Projectiles.push_back(shot);
    }
}

// Every foe within twice the vehicle's width in front of it (and 64 above) dies at once.
void RideableVehicle::SmashHit() {
    // Only a smash that meets the ground shakes the camera.
    if (OnGround && GameState::CameraInstance)
        GameState::CameraInstance->Shake(rideable_vehicle::Shake, rideable_vehicle::ShakeDecay);
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    // Facing right, the box runs from the vehicle's left edge to one width past its right edge;
    // facing left, it starts one width to the left and ends at the right edge. The vehicle's own
    // width is therefore covered both ways.
    const int x = static_cast<int>(Position.X) - (Facing == 1 ? 0 : Width);
    const fw::Rectangle smash(x, static_cast<int>(Position.Y) - 64, 2 * Width, Height + 64);
    for (size_t i = 0; i < level->Foes.size(); ++i) {
        // The copied pointer keeps the foe in existence while Die runs, even if the list changes
        // meanwhile; the size is read again on each pass for the same reason.
        const std::shared_ptr<Enemy> foe = level->Foes[i];
        if (!foe) continue;
        const fw::Rectangle box = foe->Bounds();
        if (box.Intersects(smash) || smash.Contains(box)) foe->Die();
    }
}

// ---- Motion ------------------------------------------------------------------------------------

void RideableVehicle::MoveVertically() {
    float& vy = Parameter.Y;
    // Gravity adds 0.5 an update until the fall speed reaches 16.
    if (vy < rideable_vehicle::FallCap) vy += rideable_vehicle::Gravity;
    // Letting go of jump early shortens the rise: a speed of -10 becomes -5, and -6 becomes -3.
    // JumpCut allows one such cut until Land clears it.
    if (InputState::JumpReleasedAny() && !JumpCut && vy < -4.0f) {
        vy += vy < -8.0f ? 5.0f : 3.0f;
        JumpCut = true;
    }
    // Assumed airborne until Land says otherwise in the collision pass, which is how driving off
    // an edge is noticed.
    OnGround = false;
    // Only an upward knock fades here; it is added to the move without changing the vehicle's own
    // speed.
    if (Knockback.Y < 0.0f) Knockback.Y *= rideable_vehicle::KnockDecay;
    Position.Y += vy + Knockback.Y;
}

void RideableVehicle::CollideVertically() {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const CellWindow cells = rideable_vehicle::Cells(Position, grid);
    for (int r = cells.FirstRow; r < cells.EndRow; ++r) {
        for (int c = cells.FirstColumn; c < cells.EndColumn; ++c) {
            // Box is read again for each cell, so once a cell has pushed the vehicle out, later
            // cells are tested against the corrected position.
            if (grid(r, c) != collision::Solid || !rideable_vehicle::CellBox(r, c).Intersects(Box())) continue;
            const float top = static_cast<float>(r * Level::CellSize);
            // A box whose top lies below the cell's top came from underneath and is pushed out
            // below; otherwise it is set on top and lands.
            if (Position.Y > top) {
                // Limits the rising speed to 10 rather than stopping it: -14 becomes -10, and -6
                // stays.
                Parameter.Y = std::max(Parameter.Y, rideable_vehicle::HeadBumpSpeedCap);
                Position.Y = top + Level::CellSize;
            } else {
                Position.Y = top - Height;
                Land();
            }
        }
    }
    // Barriers and shatter blocks: the vehicle stands on them as on the ground.
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        const std::shared_ptr<LevelObject> object = level->Objects[i];
        if (!object || !object->SolidToVehicle() || !object->ContactBox().Intersects(Box())) continue;
        // The same choice as for cells, except that a bump from below leaves the speed alone.
        if (Position.Y > object->Position.Y) {
            Position.Y = object->Position.Y + object->Size.Y;
        } else {
            Position.Y = object->Position.Y - Height;
            Land();
        }
    }
}

void RideableVehicle::Land() {
    // Must be tested before the speed is reset below. A standing vehicle arrives here with 4 plus
    // 0.5 of gravity, well under 8, so it raises no dust or sound.
    if (Parameter.Y > rideable_vehicle::HardLandingSpeed) {
        if (GameState::CameraInstance)
            GameState::CameraInstance->Shake(rideable_vehicle::Shake, rideable_vehicle::ShakeDecay);
        GameState::PlaySound(cue::CueVehicleLand, Position);
        RaiseDust();
    }
    Parameter.Y = rideable_vehicle::StandingFallSpeed;
    // Makes the early-release cut available for the next jump.
    JumpCut = false;
    OnGround = true;
    // Ends the air hold: frame 5 starts with 40 of its 50 ms already spent, so the animation soon
    // moves on to frame 6 and then Idle.
    if (State == Jumping && Frame == rideable_vehicle::JumpAirFrame)
        SetState(Jumping, rideable_vehicle::JumpLandFrame, rideable_vehicle::LandFrameTimerMs);
    // Read here because this is where ground contact is certain. A jump still playing its landing
    // frames has to finish before a new one starts.
    if (Riding && InputState::JumpPressedAny() && State != Jumping) {
        GameState::PlaySound(cue::CueVehicleJump, Position);
        SetState(Jumping);
    }
}

void RideableVehicle::MoveHorizontally() {
    if (Knockback.X != 0.0f) {
        Knockback.X *= rideable_vehicle::KnockDecay;
        // Decay alone would never reach zero, so small values are cut off. A knock of 10 lasts 47
        // updates.
        if (Knockback.X > -rideable_vehicle::KnockStop && Knockback.X < rideable_vehicle::KnockStop) Knockback.X = 0.0f;
    }
    // The knock is added to the driving speed, so the rider can steer against it.
    Position.X += Knockback.X + Parameter.X;
}

void RideableVehicle::CollideHorizontally() {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    // Uses the height already corrected by the vertical pass, so the rows match where the vehicle
    // now stands.
    const CellWindow cells = rideable_vehicle::Cells(Position, grid);
    for (int r = cells.FirstRow; r < cells.EndRow; ++r) {
        for (int c = cells.FirstColumn; c < cells.EndColumn; ++c) {
            if (grid(r, c) != collision::Solid || !rideable_vehicle::CellBox(r, c).Intersects(Box())) continue;
            const float left = static_cast<float>(c * Level::CellSize);
            // Pushes out to the right when the vehicle's left edge is past the cell's, otherwise
            // to the left.
            Position.X = Position.X > left ? left + Level::CellSize : left - Width;
            Parameter.X = 0.0f;
        }
    }
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        const std::shared_ptr<LevelObject> object = level->Objects[i];
        if (!object || !object->SolidToVehicle() || !object->ContactBox().Intersects(Box())) continue;
        // Works like the cell case, but the driving speed is kept.
        Position.X = Position.X > object->Position.X ? object->Position.X + object->Size.X : object->Position.X - Width;
    }
}

void RideableVehicle::CollectPickups(Player& player) const {
    const fw::Rectangle box = Box();
    for (size_t i = 0; i < GameState::Pickups.size(); ++i) {
        const std::shared_ptr<Pickup> pickup = GameState::Pickups[i];
        // Pickups still flying upwards at a speed of 1 or more are left alone, so freshly thrown
        // ones are not taken at once.
        if (!pickup || !pickup->Alive || pickup->Velocity.Y <= -1.0f) continue;
        const int size = pickup->BoxSize;
        // The reach is centred on the pickup and 4 smaller on each side: a size of 24 gives a box
        // of 16 that starts 8 left of its position.
        const fw::Rectangle reach(static_cast<int>(pickup->Position.X - static_cast<float>(size) / 2.0f + 4.0f),
                                  static_cast<int>(pickup->Position.Y - static_cast<float>(size) / 2.0f + 4.0f),
                                  size - 8, size - 8);
        if (!reach.Intersects(box)) continue;
        player.CollectPickup(pickup->Kind, pickup->SizeClass);
        // Only marks it as taken; the list keeps its length, so the index stays valid.
        pickup->Alive = false;
    }
}

void RideableVehicle::TouchGivers() const {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const fw::Rectangle box = Box();
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        // The cast gives null for other objects and for empty entries, so both are skipped.
        const auto giver = std::dynamic_pointer_cast<ItemGiver>(level->Objects[i]);
        if (giver && giver->ContactBox().Intersects(box)) giver->OnTouch(std::string());
    }
}

// Two puffs of dust a step, ten steps: one from under each end of the vehicle.
void RideableVehicle::RaiseDust() const {
    for (int i = 0; i < rideable_vehicle::DustPuffPairs; ++i) {
        for (int side = 0; side < 2; ++side) {
            // Both bounds of Roll are included: the left puffs start 0 to 31 from the box's left
            // edge and the right ones 96 to 127.
            const int x = side == 0 ? rideable_vehicle::Roll(0, 31) : rideable_vehicle::Roll(96, 127);
            // Left puffs move left at 1 to 5, while right ones move right at up to 4 or hang
            // still.
            const int vx = side == 0 ? rideable_vehicle::Roll(-5, -1) : rideable_vehicle::Roll(0, 4);
            const int w = rideable_vehicle::Roll(1, 4);
            const int h = rideable_vehicle::Roll(1, 4);
            // One value serves red, green and blue, which keeps the dust grey.
            const auto g = static_cast<uint8_t>(rideable_vehicle::Roll(100, 254));
            const int alpha = rideable_vehicle::Roll(100, 199);
            const float depth = static_cast<float>(rideable_vehicle::Roll(21, 74)) + 0.03f;
            GameState::Particles.push_back(std::make_shared<Particle>(
                Position + fw::Vector2(static_cast<float>(x), 128.0f), fw::Vector2(static_cast<float>(vx), -1.0f), w, h,
                static_cast<float>(alpha), fw::Color(g, g, g), 1, kind::KindParticleFleck, depth, 20));
        }
    }
}

// ---- Drawing -----------------------------------------------------------------------------------

void RideableVehicle::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    // Drawn from frame 0 whatever the vehicle's state.
    DrawFrame(batch, Texture, BodySheet, at - rideable_vehicle::SpriteOffset, 0, {.Depth = Depth});
}

void RideableVehicle::Draw(fw::SpriteBatch& batch) {
    int row = State;
    // The hurt rows blink for four ticks of every ten of the rider's invulnerability.
    const Player* player = GameState::PlayerInstance.get();
    if (player && player->Riding) {
        const int t = player->Invulnerable;
        // Within the window this means 66 to 69, 76 to 79 and so on up to 116 to 119. The hurt
        // rows lie six below the normal ones, so Driving in row 4 turns to row 10.
        if (t >= 66 && t <= 119 && t % 10 >= 6) row += rideable_vehicle::HurtRowOffset;
    }
    // Whole coordinates match the truncation in Box, so the picture and the collision box stay
    // together.
    const fw::Vector2 corner(std::trunc(Position.X), std::trunc(Position.Y));
    DrawFrame(batch, Texture, BodySheet, corner - rideable_vehicle::SpriteOffset, {Frame, row},
              {.Effects = Facing == 1 ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None, .Depth = Depth});
    if (PromptAlpha <= 0.0f) return;
    // The keyboard's icon, size and place are the starting values; an active pad replaces them
    // below.
    SpriteSheet prompt = PromptIcon.WithScale(rideable_vehicle::KeyPromptScale);
    SheetCell icon{1, 0};  // the keyboard's key
    fw::Vector2 at = Position + fw::Vector2(72.0f, -16.0f);
    if (InputState::PadActive) {
        prompt = PromptIcon;
        if (InputState::ThumbstickMode) {
            icon = {0, 1};
            // Sits 16 lower than the keyboard prompt and the other pad icon.
            at = Position + fw::Vector2(72.0f, 0.0f);
        } else {
            // Two pixels taller than the cell, so the button's lower edge is not cut off.
            prompt = PromptIcon.WithFrameSize(PromptIcon.FrameWidth, rideable_vehicle::PadButtonHeight);
            icon = {3, 2};
        }
    }
    // PromptAlpha scales the colour, which gives the fade that StepPrompt drives.
    DrawFrame(batch, GameState::PauseButtonTexture, prompt, at, icon,
              {.Colour = fw::Color::White() * PromptAlpha, .Depth = 105.05f});
}

}  // namespace game
