/*
 * Runs a walking foe whose State holds both what it does and which way it faces, and doubles as
 * the sheet row. It walks on the ground until the player is in the attack window and the cooldown
 * has run out, then stands through a shot and goes back to walking on the same side. TakeHit reads
 * State and Frame to tell its back and its open moment from the shield, so a change to either also
 * changes what hurts it.
 */
#include "enemies/shooters/ShieldGunner.h"

#include "combat/Projectile.h"
#include "enemies/contact/SwarmHopper.h"
#include "enemies/shooters/WalkingGunner.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace shieldgunner {

constexpr float WalkStepMs = 333.0f;

}  // namespace shieldgunner
}  // namespace

ShieldGunner::ShieldGunner(fw::Vector2 position) {
    fw::Random& random = GameState::SharedRandom;
    AttackCooldown = random.Next(60, 200);
    KindName = kind::KindShieldGunner;
    Standard = {.ContactDamage = ContactDamage, .BlastEmptiesHealth = true};
    Position = SpawnPosition = position;
    Velocity = {WalkSpeed, 0.0f};
    Size = {64.0f, 64.0f};
    Depth = 70.0f + static_cast<float>(random.Next(0, 1000)) / 1000.0f;
    Health = StartHealth;
    Facing = 1;
    FlashRowOffset = 4 * walkinggunner::Sheet.FrameHeight;
    Texture = LoadSheet(asset::AssetShieldGunnerSheet);
}

void ShieldGunner::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, walkinggunner::Sheet, foegrid::Truncated(at), {Frame, State}, {.Depth = Depth});
}

void ShieldGunner::Draw(fw::SpriteBatch& batch) {
    const int flashDrop = HitFlash > 0.0f ? FlashRowOffset : 0;
    DrawFrame(batch, Texture, walkinggunner::Sheet.WithFirst({0, flashDrop}), foegrid::Truncated(Position),
              {Frame, State}, {.Depth = Depth});
}

void ShieldGunner::TakeHit(Projectile& shot) {
    if (Health < 1) return;
    if (shot.PassesArmour()) {
        Health = 0;  // the beam goes on; the next update ends it
        return;
    }
    // A shot flying the way it walks came from behind. Both shooting states give false here, so
    // during a shot only the open frames or the steepness of the shot lead to the standard hit.
    const bool intoBack =
        (State == WalkRight && shot.Velocity.X > 0.0f) || (State == WalkLeft && shot.Velocity.X < 0.0f);
    const bool open = Frame == FirstOpenFrame || Frame == LastOpenFrame;
    // Strict on both sides: a vertical speed of 6 or -6 gets past, exactly 5 does not.
    const bool steep = shot.Velocity.Y > SteepShot || shot.Velocity.Y < -SteepShot;
    // Tested before the heavy case, so a heavy shot into its back goes through the standard hit
    // instead of calling Die directly.
    if (intoBack || open || steep) {
        TakeHitStandard(shot, FlashMs, ImpactDebris::Alternate);
    } else if (shot.StrikesHeavy()) {
        shot.OnHitWall(0, 0);
        Die();
    } else {
        DeflectShot(shot);
    }
}

void ShieldGunner::Update(const fw::GameTime& gameTime) {
    if (AttackCooldown > 0) --AttackCooldown;
    RunClock(Clock(), static_cast<float>(gameTime.ElapsedGameTime.Milliseconds()));
    if (State == WalkRight || State == WalkLeft)
        Walk();
    else
        Shoot();
    // While shooting it does not move at all.
    if (State == WalkRight || State == WalkLeft) MoveOnGround();
    ClampToBand();
    Enemy::Update(gameTime);
}

void ShieldGunner::Walk() {
    if (AttackCooldown < 1 && walkinggunner::PlayerInAttackWindow(*this)) {
        const bool right = walkinggunner::PlayerToTheRight(*this);
        // The speed is set along with State because it outlasts the shot, and MoveOnGround picks
        // the walking row from it afterwards.
        Velocity.X = right ? WalkSpeed : -WalkSpeed;
        State = right ? ShootRight : ShootLeft;
        AttackCooldown = GameState::SharedRandom.Next(160, 300);
        Restart(Clock(), 0);
    }
    walkinggunner::WalkStep(*this, shieldgunner::WalkStepMs);
}

void ShieldGunner::Shoot() {
    const walkinggunner::OrbShot orb{FireFrame, LastShootFrame, ShotSpeed, ShotDamage};
    if (walkinggunner::ShootStep(*this, State == ShootRight, orb)) State = State == ShootRight ? WalkRight : WalkLeft;
}

void ShieldGunner::MoveOnGround() {
    if (Velocity.Y < MaxFallSpeed) Velocity.Y += Gravity;
    Position.Y += Velocity.Y;
    const Level* level = GameState::CurrentLevel.get();
    const CellWindow window = level ? walkinggunner::Window(Position, level->Collision) : CellWindow{};
    OnGround = walkinggunner::VerticalPass(*this, window, {}).Landed;
    if (OnGround) Position.X += Velocity.X;  // in the air it does not move sideways
    walkinggunner::HorizontalPass(*this, window, WalkSpeed);
    // Read after HorizontalPass, so a speed changed there picks the row; zero keeps the last one.
    // ClampToBand runs later, so its turn reaches State the next time this method runs.
    if (Velocity.X > 0.0f) State = WalkRight;
    if (Velocity.X < 0.0f) State = WalkLeft;
}

// Pushed past its band it is put back on the edge and everything about its motion reverses.
void ShieldGunner::ClampToBand() {
    const float range = static_cast<float>(PatrolRange);
    if (Position.X > SpawnPosition.X + range) {
        Position.X = SpawnPosition.X + range;
        Velocity = -Velocity;
    }
    if (Position.X < SpawnPosition.X - range) {
        Position.X = SpawnPosition.X - range;
        Velocity = -Velocity;
    }
}

void ShieldGunner::Die() {
    if (!BeginDying()) return;
    walkinggunner::BreakIntoPieces(*this);
    SwarmHopper::Release(Position, HoppersReleased, SwarmHopper::Resting);
    GameState::DropLoot(LootRolls, Position);
}

}  // namespace game
