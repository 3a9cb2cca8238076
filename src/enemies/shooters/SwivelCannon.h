// The swivel cannon: a long gun on a small mount that never moves. It sits quiet for five steps,
// then fires one bullet straight ahead during five firing steps and swings round, so its shots go
// alternately left and right. Its phase is the sheet row (0 quiet, 1 firing).
#pragma once

#include "enemies/Enemy.h"

namespace game {

// Stored kind name: "Foe132".
class SwivelCannon : public Enemy {
public:
    // Its sheet: the gun (a row of frames per row below, turned about its pivot) and, in the same
    // texture, the mount it sits on.
    // Each row plays its StepsPerPhase frames once; then the other row begins.
    static constexpr int StepsPerPhase = 5;
    static constexpr SpriteSheet GunSheet{.FrameWidth = 61,
                                          .FrameHeight = 21,
                                          .Origin = {18.0f, 11.0f},
                                          .Animation = {.FrameMs = 100.0f, .Last = StepsPerPhase - 1}};
    static constexpr SpriteSheet MountSheet{.FrameWidth = 20, .FrameHeight = 9, .First = {8, 12}};
    static constexpr int QuietRow = 0;
    static constexpr int FiringRow = 1;
    static constexpr int ShotFrame = 2;          // the firing step that lets the bullet go
    static constexpr float ShotSpeed = 12.0f;    // units per frame
    static constexpr float MuzzleAhead = 32.0f;  // the bullet starts this far in front of the centre
    static constexpr float MuzzleRise = 12.0f;   // and this far up
    static constexpr float FlashMs = 100.0f;
    static constexpr int ContactDamage = 2;
    static constexpr int StartHealth = 20;

    explicit SwivelCannon(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;

private:
    void Fire();
};

}  // namespace game
