// The launcher's flyer: it crosses the view straight across at the launch speed and removes itself,
// without loot, the moment its centre leaves the view. Always updated, so it sees itself leave.
#pragma once

#include <memory>

#include "enemies/Enemy.h"

namespace game {

// Stored kind name: "Foe146".
class LaunchedFlyer : public Enemy {
public:
    // Its pictures: the body (row 1 flies right), the rotor strip above it and the part below.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 36, .FrameHeight = 32, .Origin = {18.0f, 16.0f}};
    static constexpr int RotorCycleMs = 200;
    static constexpr int RotorStepMs = 50;
    static constexpr SpriteSheet RotorSheet{.FrameWidth = 32,
                                            .FrameHeight = 16,
                                            .Origin = {16.0f, 16.0f},
                                            .Cycle = {.FrameMs = RotorStepMs, .LengthMs = RotorCycleMs}};
    static constexpr SpriteSheet UnderSheet{.FrameWidth = 32, .FrameHeight = 32, .Origin = {16.0f, 0.0f}};
    static constexpr float FlashMs = 60.0f;
    static constexpr int ContactDamage = 2;
    static constexpr int FirstFragment = 360;

    // direction: the velocity x, units per frame.
    LaunchedFlyer(fw::Vector2 position, float direction);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;
    bool RunsOffView() const override { return true; }

    // The launcher's and the flyer's view test: the truncated point inside the camera's visible
    // rectangle, its left and top edges included.
    static bool InCameraView(fw::Vector2 point);

    std::shared_ptr<fw::Texture2D> RotorTexture;
    std::shared_ptr<fw::Texture2D> UnderTexture;
    SheetClock Rotor;  // its time runs 0 to RotorCycleMs
};

}  // namespace game
