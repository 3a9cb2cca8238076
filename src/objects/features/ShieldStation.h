// A shield station: a touch starts a six-frame charge that sets the player's shield to three hits.
// It can be started again once four seconds have passed since the last start.
#pragma once

#include <memory>

#include "objects/LevelObject.h"

namespace game {

class ShieldStation : public LevelObject {
public:
    static constexpr int RearmMs = 4000;
    static constexpr int StepMs = 120;
    static constexpr int LastFrame = 6;
    // Its frames, and the charging light in the glow layer hung from the top's centre.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 66,
                                           .FrameHeight = 47,
                                           .Origin = {29.0f, 16.0f},
                                           .Animation = {.FrameMs = StepMs, .Last = LastFrame}};
    static constexpr SpriteSheet LightSheet{.WholeTexture = true, .Origin = {25.0f, 0.0f}};
    static constexpr int ShieldFrame = 3;  // the shield is refilled on reaching it
    static constexpr int FullShield = 3;

    explicit ShieldStation(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string& axis) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    // Its shield stops the spread gun's shots.
    ShotRole RoleForShots() const override { return ShotRole::SpreadShield; }

    std::shared_ptr<fw::Texture2D> LightTexture;  // drawn by the glow layer while it charges
    int RearmTimer = -1;                          // ms before it can be started again; below 0 it can
};

}  // namespace game
