/*
 * Moves a bouncing ball through the tile grid one axis at a time. Update applies gravity, adjusts
 * the sideways speed, tests the player, then runs the vertical pass and the horizontal pass. The
 * vertical pass settles floors and ceilings and leaves its cell window in cells_ for the
 * horizontal pass, so the two cannot be swapped. Whatever is still solid in the second pass counts
 * as a wall and bursts the ball.
 */
#include "combat/LobbedBall.h"

#include <cmath>

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "combat/ImpactEffect.h"
#include "fw/SpriteBatch.h"
#include "level/CellWindow.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace lobbedball {
constexpr float Gravity = 0.2f;
// Tested before gravity is added, so the fall speed can end up to 0.2 above this.
constexpr float FallLimit = 16.0f;
constexpr float RiseSpeedUp = 1.02f;
constexpr float FallSlowDown = 0.98f;
constexpr float SlowDownFloor = 1.4f;  // sideways speeds at or under this are kept while falling
constexpr int BoxHalf = 5;
constexpr int AllAround = 22;  // no side: the flecks fly every way
// The comet: copies k velocities behind, each scale a random integer in [low, high), at fixed depths.
struct CometCopy {
    // Behind multiplies the current velocity: at (3, -2) a copy 4 behind sits 12 pixels left and 8
    // below.
    int Behind, ScaleLow, ScaleHigh;
    float Depth;
};
constexpr CometCopy Comet[] = {{0, 6, 9, 99.0f}, {2, 5, 8, 98.0f}, {4, 4, 7, 97.0f}, {2, 3, 6, 96.0f},
                               {6, 2, 5, 95.0f}, {8, 1, 4, 99.0f}, {10, 1, 3, 94.0f}};

bool Meets(const fw::Rectangle& box, int row, int column, int tile) {
    const fw::Rectangle cell(column * tile, row * tile, tile, tile);
    return box.Intersects(cell) || cell.Contains(box);
}
}  // namespace lobbedball
}  // namespace

LobbedBall::LobbedBall(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    Texture = foeshot::Sheet(asset::AssetBallShot);
    Damage = BallDamage;
}

void LobbedBall::Update(const fw::GameTime& gameTime) {
    foeshot::Animate(*this, fx::ElapsedMs(gameTime), BallSheet.Animation);
    if (Velocity.Y < lobbedball::FallLimit) Velocity.Y += lobbedball::Gravity;
    SideSpeed();
    // Runs before either pass, so the player is tested at the position the last update left.
    CullAndHitPlayer();
    VerticalPass();
    HorizontalPass();
}

// Reads the vertical speed after gravity. A bounce at -7.5 gives 32 updates below -1, which
// multiply the sideways speed by about 1.88; between -1 and 1, near the top of the arc, it is left
// alone.
void LobbedBall::SideSpeed() {
    if (Velocity.Y < -1.0f)
        Velocity.X *= lobbedball::RiseSpeedUp;
    else if (Velocity.Y > 1.0f && std::fabs(Velocity.X) > lobbedball::SlowDownFloor)
        Velocity.X *= lobbedball::FallSlowDown;
}

void LobbedBall::VerticalPass() {
    Position.Y += Velocity.Y;
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const int tile = GameState::TileSize;
    // Taken after the vertical move but before the sideways one, and kept for both passes.
    cells_ = CellWindow::Around(Position, 1, 1, grid);
    // The box stays where the pass found the ball, whatever a bounce does to it.
    const fw::Rectangle box = foeshot::BoxAround(Position, lobbedball::BoxHalf);
    for (int row = cells_.FirstRow; row < cells_.EndRow; ++row) {
        for (int column = cells_.FirstColumn; column < cells_.EndColumn; ++column) {
            if (grid(row, column) != collision::Solid || !lobbedball::Meets(box, row, column, tile)) continue;
            // In the upper half of the cell it landed on a floor; lower down it met a ceiling.
            if (Position.Y < static_cast<float>(row * tile + tile / 2)) {
                // Replaces the fall speed outright, so each bounce rises about 137 pixels however
                // far the ball fell.
                Velocity.Y = BounceSpeed;
                // The lift of 6 exceeds the box's half side of 5, so the horizontal pass does not
                // take the floor just bounced on for a wall.
                Position.Y = static_cast<float>(row * tile) - BounceLift;
                GameState::PlaySound(cue::CueShotWall, Position);
            } else {
                OnHitWall(ClearedCell, ClearedCell);
            }
        }
    }
}

// No upper or lower half is told apart here, since the vertical pass has already lifted the ball
// clear of floors.
void LobbedBall::HorizontalPass() {
    Position.X += Velocity.X;
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const int tile = GameState::TileSize;
    const fw::Rectangle box = foeshot::BoxAround(Position, lobbedball::BoxHalf);
    for (int row = cells_.FirstRow; row < cells_.EndRow; ++row)
        for (int column = cells_.FirstColumn; column < cells_.EndColumn; ++column)
            if (grid(row, column) == collision::Solid && lobbedball::Meets(box, row, column, tile))
                OnHitWall(ClearedCell, ClearedCell);
}

void LobbedBall::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 at = foeshot::Snapped(Position);
    for (const lobbedball::CometCopy& copy : lobbedball::Comet) {
        const float scale = static_cast<float>(GameState::SharedRandom.Next(copy.ScaleLow, copy.ScaleHigh));
        // The tail is laid along the present velocity rather than the path flown, so it swings
        // round at once on a bounce.
        DrawFrame(batch, Texture, BallSheet.WithScale(scale), at - Velocity * static_cast<float>(copy.Behind), Frame,
                  {.Depth = copy.Depth});
    }
}

void LobbedBall::OnHitWall(int, int) {
    GameState::PlaySound(cue::CueBallBurst, Position);
    SpawnImpactDebris(lobbedball::AllAround, Position);
    GameState::TimedEffects.push_back(std::make_shared<ImpactEffect>(Position));
    Alive = false;
}

}  // namespace game
