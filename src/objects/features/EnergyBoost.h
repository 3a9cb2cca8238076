// The energy boost: touched, it keeps the player's weapon energy full for ten seconds, to the boost
// music. Placed in levels, and now and then dropped by a defeated foe.
#pragma once

#include <memory>

#include "objects/LevelObject.h"

namespace game {

class EnergyBoost : public LevelObject {
public:
    // Its frames about their centres, and its light in the glow layer.
    static constexpr int FrameCount = 10;
    static constexpr SpriteSheet BodySheet{.FrameWidth = 48,
                                           .FrameHeight = 48,
                                           .Origin = {24.0f, 24.0f},
                                           .Animation = {.FrameMs = 50.0f, .Last = FrameCount - 1}};
    static constexpr SpriteSheet GlowSheet{.WholeTexture = true, .Origin = {15.0f, 15.0f}};
    static constexpr int BoostMs = 10000;

    explicit EnergyBoost(fw::Vector2 position);

    bool IsLootReward() const override { return true; }

    // Nothing: the editor shows no preview of it.
    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string& axis) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

    // Stops the shared looping cue at once and puts the boost music, started from its beginning, in
    // its place (the player's power-up lasts while that cue plays).
    static void StartBoostMusic();

    std::shared_ptr<fw::Texture2D> GlowTexture;  // its light in the glow layer
};

}  // namespace game
