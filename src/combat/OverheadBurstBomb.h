// A lobbed bomb that bursts into a ring of eight common bullets once it falls, on a wall or the
// player, or as soon as it passes over the player's middle, at any height.
#pragma once

#include "combat/Projectile.h"

namespace game {

class OverheadBurstBomb : public Projectile {
public:
    static constexpr float BurstFallSpeed = 3.0f;
    static constexpr float AirBurstFrom = 16.0f;  // the span over the player, from his x
    static constexpr float AirBurstTo = 48.0f;
    static constexpr float RingSpeed = 5.0f;

    OverheadBurstBomb(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The burst: flecks, its cue, a flash and the ring. Every call releases a whole ring.
    void OnHitWall(int column, int row) override;
};

}  // namespace game
