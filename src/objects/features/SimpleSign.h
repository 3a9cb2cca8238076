// A note left in a level: touched, it shows its message once and is gone until the level is read
// again.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class SimpleSign : public LevelObject {
public:
    static constexpr int FrameCount = 6;
    static constexpr SpriteSheet BodySheet{
        .FrameWidth = 16, .FrameHeight = 16, .Animation = {.FrameMs = 50.0f, .Last = FrameCount - 1}};
    static constexpr float DrawInset = 12.0f;  // the sprite stands out of its 40-unit box by this

    explicit SimpleSign(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string& axis) override;
};

}  // namespace game
