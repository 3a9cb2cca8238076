// A pad with a small drone hovering over it. The first touch releases the drone (a GeneratedObject)
// to fight beside the player for a while; the pad stays used until the player respawns. Its
// per-kind vector's X is the used flag.
#pragma once

#include <memory>

#include "objects/LevelObject.h"

namespace game {

class ObjectGenerator : public LevelObject {
public:
    static constexpr int HoverFrames = 3;
    static constexpr int HoverStepMs = 90;
    // Its pictures, from their corners: the pad, and the waiting drone's hover frames.
    static constexpr SpriteSheet PadSheet{.FrameWidth = 22, .FrameHeight = 10};
    static constexpr SpriteSheet DroneSheet{
        .FrameWidth = 30, .FrameHeight = 30, .Animation = {.FrameMs = HoverStepMs, .Last = HoverFrames - 1}};

    explicit ObjectGenerator(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string& axis) override;
    // Ready again after a respawn of the player.
    void ResetForPlayerRespawn() override { Parameter.X = 0.0f; }

    bool Used() const { return Parameter.X != 0.0f; }

    std::shared_ptr<fw::Texture2D> ChildTexture;  // the drone's sheet
};

}  // namespace game
