#include "combat/ReboundingBossOrb.h"

#include <algorithm>

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/CueNames.h"
#include "shared/GameState.h"

namespace game {

ReboundingBossOrb::ReboundingBossOrb(fw::Vector2 position, fw::Vector2 velocity) : BossOrb(position, velocity) {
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
    const int c = fw::Trunc(Position.X / static_cast<float>(tile));
    const int r = fw::Trunc(Position.Y / static_cast<float>(tile));
    const fw::Rectangle box = foeshot::BoxAround(Position, 5);
    for (int row = std::max(r - 1, 0); row < std::min(r + 1, grid.Rows()); ++row) {
        for (int column = std::max(c - 1, 0); column < std::min(c + 1, grid.Columns()); ++column) {
            if (grid(row, column) != collision::Solid) continue;
            if (!box.Intersects(fw::Rectangle(column * tile, row * tile, tile, tile))) continue;
            Velocity.Y = -Velocity.Y;
            GameState::PlaySound(cue::CueOrbBounce, Position);
            return;
        }
    }
}

}  // namespace game
