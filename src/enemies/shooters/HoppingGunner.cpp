/*
 * Runs a walking foe whose State picks both the sheet row and what it does in an update. Update
 * counts the cooldown and runs the animation clock first, then lets the current state act, then
 * calls Move for gravity, tile contact and the patrol band. Walk is where an attack is chosen, and
 * Shoot and Throw hand back to walking when their pose ends. Velocity.X moves nothing during an
 * attack, but Move derives the walking state from its sign afterwards.
 */
#include "enemies/shooters/HoppingGunner.h"

#include "combat/TextureRegistry.h"
#include "enemies/contact/SwarmHopper.h"
#include "enemies/shooters/WalkingGunner.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/HoppingGunnerBomb.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace hoppinggunner {

constexpr float SpawnBand = 16.0f;  // the patrol band holds only this close to its spawn height
constexpr int ShootChances = 6;     // of ten: the rest throw

std::shared_ptr<fw::Texture2D> Sheet() {
    TextureRegistry* registry = GameState::TextureRegistryInstance.get();
    return registry ? registry->Get(asset::AssetHoppingGunnerSheet) : nullptr;
}

}  // namespace hoppinggunner
}  // namespace

HoppingGunner::HoppingGunner(fw::Vector2 position) {
    fw::Random& random = GameState::SharedRandom;
    // Random starting values keep gunners placed together from hopping and attacking in step. Next
    // leaves out its upper bound, so the cooldown starts at 60 to 199 updates.
    AttackCooldown = random.Next(60, 200);
    JumpTimer = random.Next(150, 350);
    KindName = kind::KindHoppingGunner;
    Standard = {.HitFlashMs = FlashMs,
                .HitDebris = ImpactDebris::Alternate,
                .ContactDamage = ContactDamage,
                .BlastEmptiesHealth = true};
    Position = SpawnPosition = position;
    Velocity = {WalkSpeed, 0.0f};
    Size = {64.0f, 64.0f};
    Depth = 70.0f + static_cast<float>(random.Next(0, 1000)) / 1000.0f;
    Health = StartHealth;
    Facing = 1;
    // States use rows 0 to 9, so the flash copies start ten rows down and the same State still
    // picks the matching row.
    FlashRowOffset = 10 * walkinggunner::Sheet.FrameHeight;
}

void HoppingGunner::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, hoppinggunner::Sheet(), walkinggunner::Sheet, foegrid::Truncated(at), {Frame, State},
              {.Depth = Depth});
}

void HoppingGunner::Draw(fw::SpriteBatch& batch) {
    const int flashDrop = HitFlash > 0.0f ? FlashRowOffset : 0;
    DrawFrame(batch, hoppinggunner::Sheet(), walkinggunner::Sheet.WithFirst({0, flashDrop}),
              foegrid::Truncated(Position), {Frame, State}, {.Depth = Depth});
}

bool HoppingGunner::Attacking() const {
    return State == ShootRight || State == ShootLeft || State == ThrowRight || State == ThrowLeft;
}

void HoppingGunner::Update(const fw::GameTime& gameTime) {
    // This counts down in every state, so the time an attack takes is part of the wait for the
    // next one. JumpTimer, by contrast, stands still outside Walk.
    if (AttackCooldown > 0) --AttackCooldown;
    RunClock(Clock(), static_cast<float>(gameTime.ElapsedGameTime.Milliseconds()));
    if (State == WalkRight || State == WalkLeft) {
        Walk();
    } else if (State == Idle) {
        if (FrameTimer > IdleMs) {
            State = WalkRight;
            Velocity.X = WalkSpeed;
        }
    } else if (State == ShootRight || State == ShootLeft) {
        Shoot();
    } else if (State == ThrowRight || State == ThrowLeft) {
        Throw();
    }
    Move();
    Enemy::Update(gameTime);
}

void HoppingGunner::Walk() {
    fw::Random& random = GameState::SharedRandom;
    const bool right = walkinggunner::PlayerToTheRight(*this);
    if (--JumpTimer < 1) {
        // A hop, taken whether it stands or not.
        JumpTimer = random.Next(150, 350);
        // Move adds gravity before it moves, so the first step is 9.6 up. A free hop peaks after
        // 25 updates, about 120 units higher.
        Velocity.Y = HopSpeedY;
        Velocity.X = right ? HopSpeedX : -HopSpeedX;
    }
    if (AttackCooldown < 1 && walkinggunner::PlayerInAttackWindow(*this)) {
        // This replaces a hop's sideways speed and is the velocity it walks off with once the
        // attack ends.
        Velocity.X = right ? WalkSpeed : -WalkSpeed;
        const bool shoots = random.Next(0, 10) < hoppinggunner::ShootChances;
        State = shoots ? (right ? ShootRight : ShootLeft) : (right ? ThrowRight : ThrowLeft);
        AttackCooldown = random.Next(80, 150);
        Restart(Clock(), 0);
    }
    walkinggunner::WalkStep(*this, WalkStepMs);
}

void HoppingGunner::Shoot() {
    const walkinggunner::OrbShot orb{FireFrame, LastAttackFrame, ShotSpeed, ShotDamage};
    if (walkinggunner::ShootStep(*this, State == ShootRight, orb)) State = State == ShootRight ? WalkRight : WalkLeft;
}

void HoppingGunner::Throw() {
    // RunClock in Update has already added this update's time, so none is passed here. The step is
    // false while the frame stays the same, so the frame test below releases one bomb per throw,
    // not one on every update that shows the frame.
    const SheetStep step = Advance(Clock(), ThrowPose);
    if (!step) return;
    const float side = State == ThrowRight ? 1.0f : -1.0f;
    if (Frame == FireFrame) {
        auto bomb = std::make_shared<HoppingGunnerBomb>();
        bomb->Position = Position;
        bomb->Velocity = {side * ShotSpeed, static_cast<float>(GameState::SharedRandom.Next(-10, -4))};
        GameState::PlaySound(cue::CueSwarmToss, Position);
        GameState::ThrownObjects.push_back(bomb);
    }
    if (step.Ended) State = State == ThrowRight ? WalkRight : WalkLeft;
}

void HoppingGunner::Move() {
    // The cap is tested before gravity is added, so the fall speed can pass 12 by less than 0.4.
    if (Velocity.Y < MaxFallSpeed) Velocity.Y += Gravity;
    Position.Y += Velocity.Y;
    const Level* level = GameState::CurrentLevel.get();
    const CellWindow window = level ? walkinggunner::Window(Position, level->Collision) : CellWindow{};
    const walkinggunner::VerticalResult landing = walkinggunner::VerticalPass(*this, window, {});
    OnGround = landing.Landed;
    // Standing still on a platform it sets off toward the player.
    if (landing.LandedOnOneWay && Velocity.X == 0.0f)
        Velocity.X = walkinggunner::PlayerToTheRight(*this) ? WalkSpeed : -WalkSpeed;
    if (!Attacking()) Position.X += Velocity.X;
    walkinggunner::HorizontalPass(*this, window, WalkSpeed);
    // Without this test the velocity's sign would overwrite an attack state on the very update
    // Walk chose it.
    if (!Attacking()) {
        if (Velocity.X > 0.0f) State = WalkRight;
        if (Velocity.X < 0.0f) State = WalkLeft;
    }
    // After a hop to a ledge 16 or more units higher or lower, the band no longer turns it back.
    // The velocity tests below make it turn once per crossing: with a spawn at 500 and a range of
    // 100, it turns at 601 going right but is left alone there once it heads left.
    const bool atSpawnHeight = Position.Y > SpawnPosition.Y - hoppinggunner::SpawnBand &&
                               Position.Y < SpawnPosition.Y + hoppinggunner::SpawnBand;
    const float range = static_cast<float>(PatrolRange);
    if (atSpawnHeight && ((Position.X > SpawnPosition.X + range && Velocity.X > 0.0f) ||
                          (Position.X < SpawnPosition.X - range && Velocity.X < 0.0f)))
        Velocity.X = -Velocity.X;
}

void HoppingGunner::Die() {
    if (!BeginDying()) return;
    // No cue and no burst: the pieces and the hoppers are the show.
    walkinggunner::BreakIntoPieces(*this);
    SwarmHopper::Release(Position, HoppersReleased, SwarmHopper::Resting);
}

}  // namespace game
