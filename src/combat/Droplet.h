// A small falling droplet thrown out by the lobbed shells: it slows sideways toward a drift of 1,
// falls faster up to 10 and tests the player itself (always 5 damage).
#pragma once

#include "combat/Projectile.h"

namespace game {

class Droplet : public Projectile {
public:
    static constexpr SpriteSheet DropletSheet{.FrameWidth = 14, .FrameHeight = 14, .Origin = {7.0f, 7.0f}};
    static constexpr int DropletDamage = 5;

    Droplet(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    // Two fading copies behind it, then the droplet.
    void Draw(fw::SpriteBatch& batch) override;
    // The quiet impact: flecks and a flash at the shot, no cue.
    void OnHitWall(int column, int row) override;
};

}  // namespace game
