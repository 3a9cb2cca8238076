// A fused shell: it flies straight and slows, passes through the player, and bursts into a ring of
// 32 fragments when its fuse runs out or it meets a wall.
#pragma once

#include "combat/Projectile.h"

namespace game {

class FusedShell : public Projectile {
public:
    static constexpr int FuseMs = 250;
    static constexpr int FragmentCount = 32;
    static constexpr float FragmentSpeed = 5.0f;

    FusedShell(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The burst: cue, flecks, a flash and the ring of fragments. Every call releases a whole ring.
    void OnHitWall(int column, int row) override;

    int Fuse = FuseMs;  // milliseconds
};

}  // namespace game
