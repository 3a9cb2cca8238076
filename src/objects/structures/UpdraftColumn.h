// A column of rising air: every touch pass of a player inside pushes him up, harder the deeper he is.
#pragma once

#include <memory>

#include "objects/LevelObject.h"

namespace game {

class UpdraftColumn : public LevelObject {
public:
    static constexpr float DeepBand = 240.0f;    // deeper than this: the strong lift on his speed
    static constexpr float MiddleBand = 210.0f;  // deeper than this: the lift goes to his push
    static constexpr float StrongLift = 0.9f;
    static constexpr float GentleLift = 0.35f;
    static constexpr float StepMs = 18.0f;

    explicit UpdraftColumn(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    // Both passes lift him: the axis is not looked at.
    void OnTouch(const std::string& axis) override;

    std::shared_ptr<fw::Texture2D> ColumnTexture;
    SheetClock Base;    // the base strip's frame, 0..8
    SheetClock Column;  // the column strip's frame, 0..11, stepped with the base's steps
};

}  // namespace game
