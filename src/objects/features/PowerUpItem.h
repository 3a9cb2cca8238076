// The power-up: touched, it starts the player's power-up (afterimages, for 10.5 seconds or until the
// boost music stops). Placed in levels, and now and then dropped by a defeated foe.
#pragma once

#include <memory>

#include "objects/LevelObject.h"

namespace game {

class PowerUpItem : public LevelObject {
public:
    // Its frames from their corners, and its light in the glow layer about the box's centre.
    static constexpr int FrameCount = 7;
    static constexpr SpriteSheet BodySheet{
        .FrameWidth = 16, .FrameHeight = 16, .Animation = {.FrameMs = 50.0f, .Last = FrameCount - 1}};
    static constexpr SpriteSheet GlowSheet{.WholeTexture = true, .Origin = {17.0f, 17.0f}};

    explicit PowerUpItem(fw::Vector2 position);

    bool IsLootReward() const override { return true; }

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string& axis) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

    std::shared_ptr<fw::Texture2D> GlowTexture;  // its light in the glow layer
};

}  // namespace game
