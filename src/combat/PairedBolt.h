// A small flat bolt, fired in pairs; turned and mirrored by its motion.
#pragma once

#include "combat/Projectile.h"

namespace game {

class PairedBolt : public Projectile {
public:
    static constexpr int FrameMs = 55;
    static constexpr int LastFrame = 1;
    static constexpr SpriteSheet BoltSheet{.FrameWidth = 11,
                                           .FrameHeight = 7,
                                           .Origin = {6.0f, 4.0f},
                                           .Animation = {.FrameMs = FrameMs, .Last = LastFrame}};

    PairedBolt(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    // The quiet impact: flecks and a flash at the shot, no cue.
    void OnHitWall(int column, int row) override;
};

}  // namespace game
