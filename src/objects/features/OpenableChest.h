// A chest: the use prompt shows while the player stands at it closed; the action opens it, the
// player plays his use pose, and after the opening animation it bursts out a shower of coins. It is
// remembered (and comes back open) once the coins are paid out.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class OpenableChest : public LevelObject {
public:
    static constexpr int OpeningFrame = 2;  // frames 0 and 1 are the closed shimmer
    static constexpr int OpenFrame = 10;
    // Closed, it shimmers on its first two frames at half speed; opened, it runs on to the open frame.
    static constexpr SpriteSheet BodySheet{
        .FrameWidth = 16, .FrameHeight = 22, .Animation = {.FrameMs = 83.0f, .Last = OpeningFrame - 1}};
    static constexpr SheetAnimation OpeningPlay =
        SheetAnimation{.FrameMs = 83.0f, .End = SheetEnd::Hold}.Between(OpeningFrame, OpenFrame);

    explicit OpenableChest(fw::Vector2 position);

    bool RestoreSavedState(const ProgressRecord& progress, const std::string& levelName) override;
    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string& axis) override;

private:
    void Burst() const;
};

}  // namespace game
