// A muzzle spark of nine frames, mirrored for the left-hand side.
#pragma once

#include "combat/TimedEffect.h"
#include "shared/SpriteSheet.h"

namespace game {

class SparkEffect : public TimedEffect {
public:
    // Its sheet, and its two lights in the glow layer.
    static constexpr SpriteSheet SparkSheet{.FrameWidth = 46, .FrameHeight = 53, .Origin = {12.0f, 40.0f}};
    static constexpr SpriteSheet GlowSheetA{.WholeTexture = true, .Origin = {55.0f, 49.0f}};
    static constexpr SpriteSheet GlowSheetB{.WholeTexture = true, .Origin = {27.0f, 44.0f}};
    static constexpr int TickMs = 60;
    static constexpr int LastFrame = 8;  // it ends when the tick count passes this
    static constexpr float ShiftedGlowOffset = 96.0f;

    // Depth 91.000 to 91.999. mirror is the sprite effects value: 0 none, 1 flip horizontally, 2 flip
    // vertically.
    SparkEffect(fw::Vector2 position, int mirror);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Only during its second frame; a horizontally mirrored spark shines 96 units further right,
    // where its mirrored muzzle end lies.
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

    int Mirror = 0;
    bool Shifted = false;  // mirrored horizontally: its glow is drawn to the right
};

}  // namespace game
