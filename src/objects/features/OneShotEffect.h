// A short effect that foes and bosses leave at a point: twenty frames played once, then gone.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class OneShotEffect : public LevelObject {
public:
    static constexpr int StepMs = 50;
    static constexpr int LastFrame = 19;
    // Each frame shows for one step; it is gone at the step after the last.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 39,
                                           .FrameHeight = 39,
                                           .Origin = {20.0f, 20.0f},
                                           .Animation = {.FrameMs = StepMs, .Last = LastFrame, .End = SheetEnd::Hold}};

    explicit OneShotEffect(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override { DrawPreview(batch, Position); }
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string&) override {}
};

}  // namespace game
