/*
 * Runs a foe that patrols around its spawn point and answers a player in sight with two shots, one
 * in each firing state. In an update Animate chooses State and speed, Fall settles the height,
 * Walk moves sideways and meets walls, and then the facing is taken from Velocity.X. Only heavy
 * shots from the front hurt it, and the hurt state shuts out further ones until its pose ends. It
 * tests its own health at the end of the update rather than calling Enemy::Update.
 */
#include "enemies/shooters/ShieldedWalker.h"

#include <algorithm>

#include "combat/PairedBolt.h"
#include "combat/Projectile.h"
#include "enemies/FoeGrid.h"
#include "fw/SpriteBatch.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace walker {

constexpr float BodyShift = 22.0f;
constexpr float BodyRise = 26.0f;
constexpr float MuzzleReach = 64.0f;   // the first shot, forward of the centre
constexpr float SecondMuzzle = 32.0f;  // the second, right of the centre whatever the facing
constexpr float MuzzleRise = 8.0f;
constexpr float LadderLip = 16.0f;  // a ladder top holds it only when it falls from above this

// The cells its falls and walks look at: two rows up, three down, three columns to each side.
CellWindow CellsAbout(fw::Vector2 centre, const CollisionGrid& grid) {
    return CellWindow::Around(centre, 2, 3, 3, 3, grid);
}

}  // namespace walker
}  // namespace

ShieldedWalker::ShieldedWalker(fw::Vector2 position) {
    KindName = kind::KindShieldedWalker;
    Standard = {.ContactDamage = ContactDamage, .BlastEmptiesHealth = true};
    Position = SpawnPosition = position;
    Velocity = {WalkSpeed, 0.0f};
    Size = {76.0f, 76.0f};
    Depth = 70.0f + static_cast<float>(GameState::SharedRandom.Next(100)) / 100.0f;
    Health = 40;
    Facing = 1;
    Texture = LoadSheet(asset::AssetShieldedWalkerSheet);
}

void ShieldedWalker::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet,
              fw::Vector2(static_cast<float>(static_cast<int>(at.X)) + walker::BodyShift * static_cast<float>(Facing),
                          static_cast<float>(static_cast<int>(at.Y)) - walker::BodyRise),
              0, {.Depth = Depth});
}

void ShieldedWalker::Draw(fw::SpriteBatch& batch) {
    // The sprite sits 22 forward of the centre and 26 above it, counted from the truncated
    // position: (100.7, 200.9) facing left is drawn at (78, 174). The row is the number of State,
    // so reordering the states changes the pictures.
    DrawFrame(
        batch, Texture, BodySheet,
        fw::Vector2(static_cast<float>(static_cast<int>(Position.X)) + walker::BodyShift * static_cast<float>(Facing),
                    static_cast<float>(static_cast<int>(Position.Y)) - walker::BodyRise),
        {Frame, static_cast<int>(State)}, {.Effects = Flip, .Depth = Depth});
}

void ShieldedWalker::TakeHit(Projectile& shot) {
    const bool heavy = shot.StrikesHeavy();
    // Front means that the shot flies against the facing. One with no sideways speed is not a
    // front hit and is turned away, whatever its weight.
    const bool front = (shot.Velocity.X > 0.0f && Facing == -1) || (shot.Velocity.X < 0.0f && Facing == 1);
    if (Health <= 0 || !heavy || State == ShieldedWalkerState::Hurt || !front) {
        DeflectShot(shot);
        return;
    }
    GameState::PlaySound(cue::CueFoeHit, Position);
    HitFlash = FlashMs;
    // This can leave 0 or less. Die is not called here; the test at the end of the next Update
    // does it, so a fatal hit does not wait for the hurt pose to end.
    Health -= shot.Damage;
    shot.SpawnImpactDebris(0, Position);
    shot.OnHitWall(0, 0);
    State = ShieldedWalkerState::Hurt;
    Restart(Clock(), 0);
}

void ShieldedWalker::Update(const fw::GameTime& gameTime) {
    if (ShotCooldown > 0) --ShotCooldown;
    RunClock(Clock(), static_cast<float>(gameTime.ElapsedGameTime.Milliseconds()));
    Animate();
    Fall();
    // Walk has to come after Fall. Gravity presses the body into the floor, and Walk treats solid
    // cells as walls; without Fall lifting it out first, the floor itself would stop it.
    Walk();
    if (Velocity.X > 0.0f) Facing = 1;
    if (Velocity.X < 0.0f) Facing = -1;
    Flip = Facing == -1 ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
    if (Health < 1) Die();
}

void ShieldedWalker::Animate() {
    const Player* player = GameState::PlayerInstance.get();
    switch (State) {
        case ShieldedWalkerState::Walking:
            if (player && ShotCooldown < 1 && player->Position.Y > Position.Y - SightAbove &&
                player->Position.Y < Position.Y + SightBelow && player->Position.X > Position.X - SightRange &&
                player->Position.X < Position.X + SightRange) {
                Velocity.X = player->Position.X > Position.X ? WalkSpeed : -WalkSpeed;
                State = ShieldedWalkerState::Firing;
                ShotCooldown = GameState::SharedRandom.Next(160, 300);
                Restart(Clock(), 0);
            }
            Advance(Clock(), WalkPose);
            break;
        case ShieldedWalkerState::Firing:
        case ShieldedWalkerState::FiringAgain: {
            const SheetStep step = Advance(Clock(), FirePose);
            // Frame can stay on ShotFrame over several updates, and only the one that steps onto
            // it may fire.
            if (!step) break;
            const bool first = State == ShieldedWalkerState::Firing;
            if (Frame == ShotFrame)
                Fire(first
                         ? Position + fw::Vector2(walker::MuzzleReach * static_cast<float>(Facing), -walker::MuzzleRise)
                         : Position + fw::Vector2(walker::SecondMuzzle, -walker::MuzzleRise));
            // There is no Restart between the two rounds: the second goes on from where the pose
            // left the clock.
            if (step.Ended) State = first ? ShieldedWalkerState::FiringAgain : ShieldedWalkerState::Walking;
            break;
        }
        case ShieldedWalkerState::Hurt:
            if (Advance(Clock(), HurtPose).Ended) {
                State = ShieldedWalkerState::Walking;
                if (Health < 0) Die();
            }
            break;
    }
}

void ShieldedWalker::Fire(fw::Vector2 from) {
    GameState::PlaySound(cue::CueFoeShot, Position);
    auto shot = std::make_shared<PairedBolt>(from, fw::Vector2(ShotSpeed * static_cast<float>(Facing), 0.0f));
    shot->Depth = Depth + static_cast<float>(GameState::SharedRandom.Next(10, 100)) / 100.0f;
    GameState::Projectiles.push_back(shot);
}

void ShieldedWalker::Fall() {
    // Cleared on each call, so it is true only if a cell carries the body in this very update.
    // Without a level it stays false and the fall goes on.
    OnGround = false;
    if (Velocity.Y < MaxFall) Velocity.Y += Gravity;
    Position.Y += Velocity.Y;
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const float halfHeight = Size.Y / 2.0f;
    const auto solidOrLadder = [](int cell) { return cell == collision::Solid || cell == collision::Ladder; };
    const CellWindow window = walker::CellsAbout(Position, grid);
    foegrid::ForEachCellMet(grid, window, Bounds(), solidOrLadder, [&](int r, int c) {
        // A ladder holds it only at its top, falling onto it from above its lip.
        const bool ladderTop =
            Position.Y < static_cast<float>(r * foegrid::Tile) - walker::LadderLip && Velocity.Y > 0.0f;
        // With a cell top at 640, a falling centre at 620 is caught and one at 630 drops on
        // through. Once another cell has zeroed the speed, a ladder met later in the pass is
        // skipped too.
        if (grid(r, c) == collision::Ladder && !ladderTop) return;
        // r * Tile is the top of the cell. A centre below it means the head struck, and the body
        // is put beneath the cell. Otherwise it stands on the cell: with the top at 640 and a half
        // height of 38, the centre goes to 602.
        if (Position.Y > static_cast<float>(r * foegrid::Tile)) {
            Position.Y = static_cast<float>(r * foegrid::Tile + foegrid::Tile) + halfHeight;
        } else {
            Position.Y = static_cast<float>(r * foegrid::Tile) - halfHeight;
            OnGround = true;
        }
        Velocity.Y = 0.0f;
    });
}

void ShieldedWalker::Walk() {
    // It moves whether or not it is on the ground. The firing and hurt states stand still, but the
    // walls and the band below are checked in every state.
    if (State == ShieldedWalkerState::Walking) Position.X += Velocity.X;
    if (const Level* level = GameState::CurrentLevel.get()) {
        const CollisionGrid& grid = level->Collision;
        const float halfWidth = Size.X / 2.0f;
        const auto wall = [](int cell) { return cell == collision::Solid || cell == collision::FoeWall; };
        const CellWindow window = walker::CellsAbout(Position, grid);
        foegrid::ForEachCellMet(grid, window, Bounds(), wall, [&](int, int c) {
            Position.X = Position.X > static_cast<float>(c * foegrid::Tile)
                             ? static_cast<float>(c * foegrid::Tile + foegrid::Tile) + halfWidth
                             : static_cast<float>(c * foegrid::Tile) - halfWidth;
            Velocity.X = 0.0f;  // it stands until its next volley gives it a speed
        });
    }
    const float range = static_cast<float>(PatrolRange);
    if (Position.X > SpawnPosition.X + range || Position.X < SpawnPosition.X - range) {
        // PatrolRange must not be negative: std::clamp is undefined when its lower bound lies
        // above the upper one.
        Position.X = std::clamp(Position.X, SpawnPosition.X - range, SpawnPosition.X + range);
        Velocity = -Velocity;
    }
}

void ShieldedWalker::Die() {
    if (!BeginDying()) return;
    DeathBurst(cue::CueFoeDeathHeavy);
    // Both ends are included, which makes nine fragments.
    for (int kind = 160; kind <= 168; ++kind) AddThrownFragment(kind, Position, -40, -30);
}

}  // namespace game
