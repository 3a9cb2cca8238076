// What the foes' two small orbs share: a straight flight through a two-frame sheet that hurts the
// player through the common test and reacts to the tiles, a pellet's glow, and a look of the orb with
// two chance ghost copies behind it. Each orb brings its sheet, its damage and its sprites' scale.
#pragma once

#include <functional>

#include "combat/Projectile.h"

namespace game {

class GhostedOrb : public Projectile {
public:
    static constexpr int FrameMs = 55;
    static constexpr int LastFrame = 1;
    static constexpr SpriteSheet OrbSheet{.FrameWidth = 14,
                                          .FrameHeight = 14,
                                          .Origin = {7.0f, 7.0f},
                                          .Animation = {.FrameMs = FrameMs, .Last = LastFrame}};

    void Update(const fw::GameTime& gameTime) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

protected:
    GhostedOrb(fw::Vector2 position, fw::Vector2 velocity, const char* sheet, int damage);
    // The orb, then its ghosts each `ghostDepthStep` deeper; `scale` gives each sprite's scale.
    void DrawOrb(fw::SpriteBatch& batch, const std::function<float()>& scale, float ghostDepthStep);
};

}  // namespace game
