// A lobbed shot that pops into three droplets once it falls, or on a wall, a closed shutter or the
// player.
#pragma once

#include "combat/Projectile.h"

namespace game {

class DropletLob : public Projectile {
public:
    static constexpr float PopFallSpeed = 2.0f;  // pops once falling this fast

    DropletLob(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The pop: flecks, a flash, its cue and three droplets thrown up, left, straight and right.
    void OnHitWall(int column, int row) override;
};

}  // namespace game
