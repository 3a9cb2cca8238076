// A hatch in the floor. Stepping onto it sets it off: after a short delay it lets out five small
// foes, one every 11 frames, and then stays, unchanged and inert. Its picture never changes.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class SingleFoeSpawner : public LevelObject {
public:
    static constexpr int StepMs = 90;
    static constexpr SpriteSheet PreviewSheet{.FrameWidth = 26, .FrameHeight = 21};
    static constexpr int ReleaseStep = 5;  // steps 1..4 are the delay
    // Woken, its frame counts the delay's steps, one once more than StepMs has passed.
    static constexpr SheetAnimation Delay{.FrameMs = StepMs, .First = 1, .Last = ReleaseStep, .End = SheetEnd::Hold};
    static constexpr int FoeCount = 5;
    static constexpr int ReleaseFrames = 11;  // frames between two foes
    static constexpr float FeetReach = 8.0f;  // how near its top the player's feet must be

    explicit SingleFoeSpawner(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string&) override {}

    int Remaining = FoeCount;  // foes still to release
    int ReleaseCounter = 0;    // frames toward the next foe
};

}  // namespace game
