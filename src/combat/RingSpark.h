// The ring spark: a harmless dot that flies outward in the rings of deaths and shattering, shrinking
// and fading over 25 updates. It never meets the player, tiles or objects.
#pragma once

#include "combat/Projectile.h"

namespace game {

class RingSpark : public Projectile {
public:
    // Its dot, drawn whole about its centre, the ghosts each a size smaller.
    static constexpr SpriteSheet SparkSheet{.WholeTexture = true, .Origin = {3.0f, 3.0f}};
    static constexpr int StartAlpha = 250;  // also its life
    static constexpr int AlphaStep = 10;    // per update
    static constexpr float StartScale = 7.0f;
    static constexpr float ScaleStep = 0.2f;  // per update

    // Depth 68.01 to 69.00 from the shared generator.
    RingSpark(fw::Vector2 position, fw::Vector2 velocity);

    // Flies, leaves with the view, shrinks and fades; it tests nothing.
    void Update(const fw::GameTime& gameTime) override;
    // The dot and two fainter, smaller ghosts behind it, all faded by its life.
    void Draw(fw::SpriteBatch& batch) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

    float Scale = StartScale;
};

}  // namespace game
