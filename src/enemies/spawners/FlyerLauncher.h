// The flyer launcher: a harmless fixture that sends one flyer across the view each time it comes into
// view, heading toward the camera's focus. Shots flash it but it never dies; touching it is harmless.
#pragma once

#include "enemies/Enemy.h"

namespace game {

// Stored kind name: "Foe147".
class FlyerLauncher : public Enemy {
public:
    static constexpr float FlashMs = 100.0f;
    static constexpr float LaunchSpeed = 8.0f;  // the flyer's units per frame

    explicit FlyerLauncher(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Launches on the first update in view; no base update (its flash never counts down).
    void Update(const fw::GameTime& gameTime) override;
    bool SkippedByMissiles() const override { return true; }

    bool InView = false;  // its position was in the view at its last update
};

}  // namespace game
