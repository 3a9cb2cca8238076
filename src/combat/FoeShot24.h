// The common foe bullet, released in rings by bursts. For now it flies straight until it leaves the
// camera's view; its animation, drawing and its hits on the player and walls come with the foe shots.
#pragma once

#include "combat/Projectile.h"

namespace game {

class FoeShot24 : public Projectile {
public:
    static constexpr int DefaultDamage = 7;

    // Depth 79.01 to 89.00 from the shared generator.
    FoeShot24(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void DrawGlow(fw::SpriteBatch& batch, const EntityRenderer& renderer) override;

    bool Trail = false;  // a creator may set it: the long ghost trail
};

}  // namespace game
