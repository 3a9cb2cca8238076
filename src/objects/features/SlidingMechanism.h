// A sliding mechanism of the final arena: a column that slides a slab out and back, one frame per
// 100 ms toward the end the boss commands through the per-kind vector's X (0 retract, 1 extend).
#pragma once

#include <memory>

#include "objects/LevelObject.h"

namespace game {

class SlidingMechanism : public LevelObject {
public:
    static constexpr int StepMs = 100;
    static constexpr int Extended = 3;  // the last frame
    // Its pictures from their corners: the housing's frames (the editor shows its top corner) and
    // the slab, drawn whole.
    // Its frames run out to the extended one and back, resting at either end.
    static constexpr SpriteSheet HousingSheet{
        .FrameWidth = 16, .FrameHeight = 64, .Animation = {.FrameMs = StepMs, .Last = Extended, .End = SheetEnd::Hold}};
    static constexpr SpriteSheet PreviewSheet{.FrameWidth = 32, .FrameHeight = 20};

    explicit SlidingMechanism(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;

    std::shared_ptr<fw::Texture2D> SlabTexture;
};

}  // namespace game
