// An orb drawn at a flickering size with two ghost copies that show by chance.
#pragma once

#include "combat/Projectile.h"

namespace game {

class FlickeringOrb : public Projectile {
public:
    static constexpr int FrameMs = 55;
    static constexpr int LastFrame = 1;
    static constexpr int SheetSize = 14;
    static constexpr int OrbDamage = 6;

    FlickeringOrb(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    // The quiet impact: flecks and a flash at the shot, no cue.
    void OnHitWall(int column, int row) override;
};

}  // namespace game
