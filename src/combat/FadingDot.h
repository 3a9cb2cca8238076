// A fading dot like the ring spark that keeps its size. Nothing fires it yet; it exists with its
// behaviour for the code that will.
#pragma once

#include "combat/Projectile.h"

namespace game {

class FadingDot : public Projectile {
public:
    static constexpr SpriteSheet DotSheet{.WholeTexture = true, .Origin = {5.0f, 5.0f}};
    static constexpr int StartAlpha = 250;  // also its life
    static constexpr int AlphaStep = 10;    // per update

    // Depth 68.01 to 69.00 from the shared generator.
    FadingDot(fw::Vector2 position, fw::Vector2 velocity);

    // Flies, leaves with the view and fades; it tests nothing.
    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
};

}  // namespace game
