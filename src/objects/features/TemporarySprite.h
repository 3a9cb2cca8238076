// A picture that foes and bosses leave at a point for two seconds: one of ten images, chosen at
// random by its per-kind vector (column, row). Never saved, never previewed.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class TemporarySprite : public LevelObject {
public:
    static constexpr int LifeMs = 2000;
    // Its cells (the per-kind vector picks the column and row), about their bottom centres, at the
    // world's scale.
    static constexpr SpriteSheet CellSheet{
        .FrameWidth = 264, .FrameHeight = 121, .Origin = {132.0f, 120.0f}, .Scale = {1.0f, 1.0f}};

    explicit TemporarySprite(fw::Vector2 position);

    float LifeTimer = 0.0f;  // ms it has shown

    void DrawPreview(fw::SpriteBatch&, fw::Vector2) override {}
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
};

}  // namespace game
