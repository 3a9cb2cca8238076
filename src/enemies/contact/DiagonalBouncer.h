// The diagonal bouncer: flies at a fixed speed on both axes and bounces off blocking cells and the
// level's extending barriers, reversing the axis it struck. It keeps moving out of view.
#pragma once

#include "enemies/Enemy.h"
#include "enemies/FoeProperties.h"

namespace game {

// Stored kind name: "Foe129".
class DiagonalBouncer : public Enemy {
public:
    // The values its level file keeps and the editor tunes.
    static const FoeProperties& FileProperties();
    // Its sheet, and its light in the glow layer, both about the same centre.
    static constexpr SpriteSheet BodySheet{
        .FrameWidth = 20, .FrameHeight = 20, .Origin = {10.0f, 10.0f}, .Animation = {.FrameMs = 100.0f, .Last = 3}};
    static constexpr SpriteSheet GlowSheet{.WholeTexture = true, .Origin = {10.0f, 10.0f}};

    static constexpr float FlySpeed = 2.0f;  // units per frame on each axis
    static constexpr float FlashMs = 100.0f;
    static constexpr int ContactDamage = 2;

    explicit DiagonalBouncer(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Its light flickers at a random strength every frame.
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;
    bool RunsOffView() const override { return true; }  // keeps moving out of view
};

}  // namespace game
