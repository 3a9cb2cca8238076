// A hanging prop that a boss shakes: its base part is pushed down and creeps back while an
// eight-frame animation plays once.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class TriggeredAnimProp : public LevelObject {
public:
    static constexpr int StepMs = 80;
    static constexpr int LastFrame = 8;
    // Its sheet from the corners: the base on the left, then the top part's frames.
    static constexpr SpriteSheet BaseSheet{.FrameWidth = 48, .FrameHeight = 23};
    static constexpr SpriteSheet TopSheet{
        .FrameWidth = 46, .FrameHeight = 23, .First = {48, 0}, .Animation = {.FrameMs = StepMs, .Last = LastFrame}};
    static constexpr float BumpDecay = 0.2f;  // units per frame the base part creeps back

    explicit TriggeredAnimProp(fw::Vector2 position);

    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string&) override {}
    // The boss's shake: the animation starts unless it runs; the push is renewed either way.
    void Shake();

    float Bump = 0.0f;  // downward offset of the base part, world units
};

}  // namespace game
