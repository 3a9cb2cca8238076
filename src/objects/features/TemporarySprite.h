// A picture that foes and bosses leave at a point for two seconds: one of ten images, chosen at
// random by its per-kind vector (column, row). Never saved, never previewed.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class TemporarySprite : public LevelObject {
public:
    static constexpr int LifeMs = 2000;

    explicit TemporarySprite(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch&, fw::Vector2) override {}
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
};

}  // namespace game
