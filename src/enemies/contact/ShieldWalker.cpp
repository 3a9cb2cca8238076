/*
 * Patrols around its spawn point, with a shield that covers the side it faces. Update either walks
 * or, while the turning frame shows, stands still until that frame has run its time; then the
 * velocity reverses and Facing follows it in the same update. TakeHit compares a shot's direction
 * with Facing, so the turn also decides when the open side changes. Damage only lowers health
 * there, and the check at the end of Update starts the death.
 */
#include "enemies/contact/ShieldWalker.h"

#include "combat/Projectile.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace shieldwalker {

constexpr float LeftDrawOffset = 32.0f;  // mirrored, the sheet's body sits further right
constexpr float RightDrawOffset = -24.0f;
constexpr float PreviewOffset = 32.0f;

// The five fragments of its death: kind and velocity ranges (whole units).
struct Fragment {
    int Kind;
    int VxMin, VxMax, VyMin, VyMax;
};
// Fragment 141 leans left and 142 right, while the others can go either way; every vertical range
// is negative, so all start upward.
constexpr Fragment Fragments[] = {
    {140, -10, 10, -7, -5}, {141, -7, 0, -8, -5}, {142, 0, 7, -7, -5}, {143, -6, 6, -7, -5}, {144, -7, 7, -8, -5},
};

}  // namespace shieldwalker
}  // namespace

ShieldWalker::ShieldWalker(fw::Vector2 position) {
    KindName = kind::KindShieldWalker;
    Standard = {.ContactDamage = ContactDamage, .BlastEmptiesHealth = true};
    Position = SpawnPosition = position;
    Velocity = {WalkSpeed, 0.0f};
    Size = {48.0f, 112.0f};
    // Whole steps and hundredths are drawn separately: 3 and 25 give depth 68.25.
    const int whole = GameState::SharedRandom.Next(10);
    Depth = 65.0f + static_cast<float>(whole) + static_cast<float>(GameState::SharedRandom.Next(100)) / 100.0f;
    Texture = LoadSheet(asset::AssetShieldWalkerSheet);
    Health = 10;
    Facing = 1;
}

void ShieldWalker::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at + fw::Vector2(shieldwalker::PreviewOffset, 0.0f), 0, {.Depth = Depth});
}

void ShieldWalker::Draw(fw::SpriteBatch& batch) {
    // The offset changes with the side: at x 100 the sheet is placed at 76 facing right and at 132
    // facing left.
    const bool right = Facing == 1;
    const fw::Vector2 at(static_cast<float>(static_cast<int>(Position.X)) +
                             (right ? shieldwalker::RightDrawOffset : shieldwalker::LeftDrawOffset),
                         static_cast<float>(static_cast<int>(Position.Y)));
    DrawFrame(batch, Texture, BodySheet, at, Frame,
              {.Effects = right ? fw::SpriteEffects::None : fw::SpriteEffects::FlipHorizontally, .Depth = Depth});
}

void ShieldWalker::TakeHit(Projectile& shot) {
    if (Health < 1) return;
    // A shot from behind travels the way the walker faces. One with no sideways speed matches
    // neither case and is treated as hitting the shield.
    const bool fromBehind = (shot.Velocity.X > 0.0f && Facing > 0) || (shot.Velocity.X < 0.0f && Facing < 0);
    if (fromBehind) {
        TakeHitStandard(shot, FlashMs);
        return;
    }
    // Reached only for shots at the shield side; a shot that passes armour still hurts from
    // behind.
    if (shot.PassesArmour()) return;  // the beam neither hurts nor glances off the shield
    DeflectShot(shot);
}

void ShieldWalker::Update(const fw::GameTime& gameTime) {
    const float ms = static_cast<float>(gameTime.ElapsedGameTime.Milliseconds());
    if (Frame == TurningFrame) {
        // Until the frame is due, velocity and Facing keep their old side, so the shield goes on
        // covering it during the turn.
        if (StepDue(Clock(), BodySheet.Animation, ms)) {
            Show(Clock(), 0);
            Velocity.X = -Velocity.X;
        }
    } else {
        Walk(ms);
    }
    // A velocity of zero matches neither branch and keeps the last facing.
    if (Velocity.X > 0.0f) {
        Facing = 1;
        Flip = fw::SpriteEffects::None;
    } else if (Velocity.X < 0.0f) {
        Facing = -1;
        Flip = fw::SpriteEffects::FlipHorizontally;
    }
    if (Health <= 0) Die();
}

void ShieldWalker::Walk(float ms) {
    Position += Velocity;
    const Player* player = GameState::PlayerInstance.get();
    // The player's 64-unit height must overlap the band around the walker. For a walker at y 500,
    // the player's y must lie above 436 - SightBand and below 500 + SightBand; without a player it
    // is false.
    const bool level =
        player && player->Position.Y + 64.0f > Position.Y - SightBand && player->Position.Y < Position.Y + SightBand;
    if (level) {
        Advance(Clock(), BodySheet, ms);
    } else {
        // Holds frame 0 while the walker still moves; only the animation depends on the player.
        Restart(Clock(), 0);
    }
    const float range = static_cast<float>(PatrolRange);
    if (Position.X > SpawnPosition.X + range || Position.X < SpawnPosition.X - range) {
        // With a range of 200 and a spawn at 1000, a step to 1201 is put back to 1200. The test is
        // strict, so standing exactly on the edge does not start a second turn.
        Position.X = Position.X > SpawnPosition.X ? SpawnPosition.X + range : SpawnPosition.X - range;
        Restart(Clock(), TurningFrame);
    }
}

void ShieldWalker::Die() {
    // Loot, burst and fragments all wait on BeginDying; when it returns false nothing is released.
    if (!BeginDying()) return;
    GameState::DropLoot(LootRolls, Position);
    DeathBurst(cue::CueFoeDeath);
    fw::Random& random = GameState::SharedRandom;
    for (const shieldwalker::Fragment& f : shieldwalker::Fragments) {
        const float vx = static_cast<float>(random.Next(f.VxMin, f.VxMax));
        const float vy = static_cast<float>(random.Next(f.VyMin, f.VyMax));
        AddFragment(f.Kind, Position, fw::Vector2(vx, vy), 32, 32);
    }
}

}  // namespace game
