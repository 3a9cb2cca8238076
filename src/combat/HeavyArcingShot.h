// The arcing shot's twin, fired by a large walker and a scripted boss: it hurts harder (3) and
// trails two smaller copies.
#pragma once

#include "combat/Projectile.h"

namespace game {

class HeavyArcingShot : public Projectile {
public:
    static constexpr int ShotDamage = 3;

    HeavyArcingShot(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    // Breaks into twenty tumbling pieces with the break cue.
    void OnHitWall(int column, int row) override;
};

}  // namespace game
