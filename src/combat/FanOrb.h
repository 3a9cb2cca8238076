// An orb fired in fans of three, with two chance ghost copies at falling depths; it keeps the
// stock wall reaction.
#pragma once

#include "combat/Projectile.h"

namespace game {

class FanOrb : public Projectile {
public:
    static constexpr int FrameMs = 55;
    static constexpr int LastFrame = 1;
    static constexpr int SheetSize = 14;
    static constexpr float Scale = 4.0f;
    static constexpr float GhostDepthStep = 0.1f;
    static constexpr int OrbDamage = 5;

    FanOrb(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
};

}  // namespace game
