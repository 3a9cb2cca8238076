// A small prop that loops its eight-frame animation until a shot breaks it into loot.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class LoopingProp : public LevelObject {
public:
    static constexpr int StepMs = 50;
    static constexpr int FrameCount = 8;
    static constexpr SpriteSheet BodySheet{
        .FrameWidth = 11, .FrameHeight = 13, .Animation = {.FrameMs = StepMs, .Last = FrameCount - 1}};

    explicit LoopingProp(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string&) override {}

    // Breakable loot: a shot breaks it into three pickups and three pieces, and ends.
    ShotScan ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) override;
};

}  // namespace game
