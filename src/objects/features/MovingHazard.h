// A hub with a chain of links and an end ball turning around it; every point of the chain hurts.
#pragma once

#include <memory>

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class MovingHazard : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    static constexpr int StepMs = 40;
    // Its pictures about their centres: the hub, the chain's links and its end ball (both drawn at a
    // shimmering scale), and the links' and the ball's light in the glow layer.
    static constexpr SpriteSheet HubSheet{
        .FrameWidth = 14, .FrameHeight = 14, .Origin = {7.0f, 7.0f}, .Animation = {.FrameMs = StepMs, .Last = 3}};
    static constexpr SpriteSheet LinkSheet{.FrameWidth = 7, .FrameHeight = 7, .Origin = {3.0f, 3.0f}};
    static constexpr SpriteSheet EndSheet{.FrameWidth = 15, .FrameHeight = 15, .Origin = {7.0f, 7.0f}};
    static constexpr SpriteSheet LinkGlowSheet{.FrameWidth = 11, .FrameHeight = 11, .Origin = {5.0f, 5.0f}};
    static constexpr SpriteSheet EndGlowSheet{.FrameWidth = 19, .FrameHeight = 19, .Origin = {9.0f, 9.0f}};

    explicit MovingHazard(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string&) override { Show(Clock(), 1); }
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    // (sin a, -cos a): angle 0 points up, angles grow clockwise.
    static fw::Vector2 AngleToVector(float radians);
    // Distance of the end ball from the hub.
    float EndReach() const { return static_cast<float>(Links * 30 + 60); }

    std::shared_ptr<fw::Texture2D> LinkTexture;
    std::shared_ptr<fw::Texture2D> EndTexture;
    float Angle = 0.0f;  // degrees
    fw::Vector2 LastPoint;
    int Links = 2;  // chain length

private:
    fw::Vector2 Direction() const;
    void HurtAt(fw::Vector2 point, const fw::Rectangle& player);
};

}  // namespace game
