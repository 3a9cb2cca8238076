/*
 * Drives a turret that patrols up and down a square around its spawn point and lobs a ball each
 * time its cooldown runs out. Update first decides whether a firing sequence starts, then
 * animates, moves and turns to the player. The parts meet in Velocity: Fire overwrites its X with
 * the recoil, and Move, later in the same update, applies it and works it off like a spring. The
 * part under the body runs on its own clock.
 */
#include "enemies/shooters/BobbingTurret.h"

#include <algorithm>

#include "combat/LobbedBall.h"
#include "enemies/FoeGrid.h"
#include "fw/SpriteBatch.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shared/GameState.h"

namespace game {

namespace {

namespace bobber {
constexpr float BodyShift = 12.0f;  // the body sits this far forward of the centre
constexpr float UnderDrop = 32.0f;
constexpr float UnderShiftRight = -8.0f;
constexpr float UnderShiftLeft = 4.0f;
constexpr float MuzzleReach = 64.0f;
constexpr float MuzzleDrop = 19.0f;
constexpr float BallLift = -1.0f;
}  // namespace bobber

}  // namespace

BobbingTurret::BobbingTurret(fw::Vector2 position) {
    ShotCooldown = GameState::SharedRandom.Next(60, 120);
    KindName = kind::KindBobbingTurret;
    Standard = {.HitFlashMs = FlashMs, .HitDebris = ImpactDebris::Standard, .ContactDamage = ContactDamage};
    Position = SpawnPosition = position;
    Velocity = {0.0f, 3.0f};
    Size = {64.0f, 64.0f};
    Depth = 70.0f + static_cast<float>(GameState::SharedRandom.Next(100)) / 100.0f;
    Health = 30;
    Facing = -1;
    Texture = LoadSheet(asset::AssetBobbingTurretSheet);
    UnderTexture = LoadSheet(asset::AssetBobbingTurretUnder);
}

void BobbingTurret::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, PreviewSheet, at, Frame, {.Depth = Depth});
}

void BobbingTurret::Draw(fw::SpriteBatch& batch) {
    // State gives row 0 or 1 and a hit flash adds 2, so firing while flashing shows row 3.
    const int row = static_cast<int>(State) + (HitFlash > 0.0f ? FlashRows : 0);
    const fw::Vector2 at = foegrid::Truncated(Position);
    DrawFrame(batch, Texture, BodySheet, at + fw::Vector2(bobber::BodyShift * static_cast<float>(Facing), 0.0f),
              {Frame, row}, {.Effects = Flip, .Depth = Depth});
    const float shift = Facing == 1 ? bobber::UnderShiftRight : bobber::UnderShiftLeft;
    DrawFrame(batch, UnderTexture, UnderSheet, at + fw::Vector2(shift, bobber::UnderDrop), Under.Frame,
              {.Effects = Flip, .Depth = Depth - 0.1f});
}

void BobbingTurret::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    Advance(Under, UnderSheet, static_cast<float>(ms));
    if (ShotCooldown >= 1) --ShotCooldown;
    // A cooldown of 1 drops to 0 and starts the sequence in the same update. The clock goes back
    // to 0 so that the firing pose does not begin at a hovering frame. The next cooldown, 90 to
    // 119 updates, counts from the start of this sequence, not from its end.
    if (ShotCooldown < 1) {
        Restart(Clock(), 0);
        State = BobbingTurretState::Firing;
        ShotCooldown = GameState::SharedRandom.Next(90, 120);
    }
    Animate(static_cast<float>(ms));
    Move();
    if (const Player* player = GameState::PlayerInstance.get()) {
        const float centre = player->Position.X + playertuning::BodyHalf;
        // Both comparisons are strict, so a player exactly level with the turret's X leaves the
        // facing as it was.
        if (centre > Position.X) {
            Facing = 1;
            Flip = fw::SpriteEffects::None;
        } else if (centre < Position.X) {
            Facing = -1;
            Flip = fw::SpriteEffects::FlipHorizontally;
        }
    }
    Enemy::Update(gameTime);
}

void BobbingTurret::Animate(float ms) {
    if (State == BobbingTurretState::Firing) {
        const SheetStep step = Advance(Clock(), FiringPose, ms);
        if (step.Ended) State = BobbingTurretState::Hovering;
        // Requiring a step fires one ball on reaching frame 2, not one per update while it shows.
        if (step && Frame == FireFrame) Fire();
    } else {
        Advance(Clock(), HoverPose, ms);
    }
}

void BobbingTurret::Fire() {
    const float facing = static_cast<float>(Facing);
    // Assigned, not added, so what is left of an earlier recoil does not build up. Facing right
    // gives -2, a push to the left.
    Velocity.X = -Recoil * facing;
    GameState::PlaySound(cue::CueTurretShot, Position);
    const float speed = static_cast<float>(GameState::SharedRandom.Next(6, 8));
    GameState::Projectiles.push_back(
        std::make_shared<LobbedBall>(Position + fw::Vector2(facing * bobber::MuzzleReach, bobber::MuzzleDrop),
                                     fw::Vector2(facing * speed, bobber::BallLift)));
}

void BobbingTurret::Move() {
    Position += Velocity;
    // The spring changes the speed by 0.2 an update toward the column. After a shot to the right
    // from the column, the offset goes -2, -3.8, -5.4 and so on to about -11, then back, if the
    // patrol square is that wide.
    if (Position.X > SpawnPosition.X && Velocity.X > -SpringMaxSpeed)
        Velocity.X -= SpringStep;
    else if (Position.X < SpawnPosition.X && Velocity.X < SpringMaxSpeed)
        Velocity.X += SpringStep;
    // The strict bounds matter: a recoil of 2 carries the turret exactly 2 off the column, just
    // outside the snap. A smaller recoil or a larger snap distance would cancel the kick at once.
    if (Position.X > SpawnPosition.X - SnapDistance && Position.X < SpawnPosition.X + SnapDistance) {
        Velocity.X = 0.0f;
        Position.X = SpawnPosition.X;
    }
    const float range = static_cast<float>(PatrolRange);
    const fw::Vector2 low = SpawnPosition - fw::Vector2(range, range);
    const fw::Vector2 high = SpawnPosition + fw::Vector2(range, range);
    // The clamp puts it on the edge, which counts as inside, so the next update does not reverse
    // it again. With spawn Y 500 and range 100, a Y of 602 becomes 600 and the speed 3 becomes -3.
    // PatrolRange must not be negative, as std::clamp needs low not above high.
    if (Position.X > high.X || Position.X < low.X || Position.Y > high.Y || Position.Y < low.Y) {
        Position.X = std::clamp(Position.X, low.X, high.X);
        Position.Y = std::clamp(Position.Y, low.Y, high.Y);
        Velocity = -Velocity;
    }
}

void BobbingTurret::HitTiles(const std::string& axis) {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const int w = static_cast<int>(Size.X);
    const int h = static_cast<int>(Size.Y);
    // Both sides of the test square use the width.
    const fw::Rectangle box(static_cast<int>(Position.X) - w, static_cast<int>(Position.Y) - h, 2 * w, 2 * w);
    const bool horizontal = axis == Player::AxisHorizontal;
    const CellWindow window = CellWindow::Around(Position, 1, 2, grid);
    foegrid::ForEachCellMet(grid, window, box, foegrid::IsSolid, [&](int r, int c) {
        if (horizontal) {
            Position.X = Position.X > static_cast<float>(c * foegrid::Tile)
                             ? static_cast<float>(c * foegrid::Tile + foegrid::Tile + w)
                             : static_cast<float>(c * foegrid::Tile - w);
            Velocity.X = -Velocity.X;
        } else {
            Position.Y = Position.Y > static_cast<float>(r * foegrid::Tile)
                             ? static_cast<float>(r * foegrid::Tile + foegrid::Tile + h)
                             : static_cast<float>(r * foegrid::Tile - h);
            Velocity.Y = -Velocity.Y;
        }
    });
}

void BobbingTurret::Die() {
    if (!BeginDying()) return;
    GameState::DropLoot(LootRolls, Position);
    DeathBurst(cue::CueFoeDeathHeavy);
    DebrisRun(570, 10);
}

}  // namespace game
