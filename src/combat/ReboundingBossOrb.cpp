/*
 * Gives the boss orb a bounce in place of its end on tiles. Update calls the inherited Fly first,
 * so BounceTiles tests the position Fly has left, and the turned velocity carries into the next
 * update.
 */
#include "combat/ReboundingBossOrb.h"

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "level/CellWindow.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/CueNames.h"
#include "shared/GameState.h"

namespace game {

ReboundingBossOrb::ReboundingBossOrb(fw::Vector2 position, fw::Vector2 velocity) : BossOrb(position, velocity) {
    // Set once the BossOrb constructor has run, so it replaces whatever damage that left.
    Damage = TwinDamage;
}

void ReboundingBossOrb::Update(const fw::GameTime& gameTime) {
    Fly(gameTime);
    BounceTiles();
}

void ReboundingBossOrb::Draw(fw::SpriteBatch& batch) { DrawOrb(batch, {4, 3, 5}, {8, 2, 4}); }

void ReboundingBossOrb::BounceTiles() {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const int tile = GameState::TileSize;
    // Its own cell and those left of it and above it only.
    const CellWindow cells = CellWindow::Around(Position, 1, 1, grid);
    const fw::Rectangle box = foeshot::BoxAround(Position, BoxHalf);
    for (int row = cells.FirstRow; row < cells.EndRow; ++row) {
        for (int column = cells.FirstColumn; column < cells.EndColumn; ++column) {
            if (grid(row, column) != collision::Solid) continue;
            if (!box.Intersects(fw::Rectangle(column * tile, row * tile, tile, tile))) continue;
            Velocity.Y = -Velocity.Y;
            GameState::PlaySound(cue::CueOrbBounce, Position);
            // One turn at most in each update: with two solid cells under the box a second flip
            // would undo the first, (3, 4) to (3, -4) and back.
            return;
        }
    }
}

}  // namespace game
