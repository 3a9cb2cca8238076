// A lobbed bomb that drops a droplet behind it every 20 updates (three at most: it lives 60) and
// bursts into a ring of eight common bullets once it falls, or on a wall or the player.
#pragma once

#include "combat/Projectile.h"

namespace game {

class DrippingBomb : public Projectile {
public:
    static constexpr float BurstFallSpeed = 3.0f;
    static constexpr int DropEvery = 20;  // updates
    static constexpr int LastDrop = 60;   // the bomb ends with its third drop
    static constexpr int DropletDamage = 10;
    static constexpr int RingDamage = 10;
    static constexpr float RingSpeed = 5.0f;

    DrippingBomb(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The burst: flecks, a flash, its cue and the ring. Every call releases a whole ring.
    void OnHitWall(int column, int row) override;

    int DropCounter = 0;  // updates so far
};

}  // namespace game
