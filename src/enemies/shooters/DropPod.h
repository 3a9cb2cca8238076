// The drop pod: sinks slowly from where it appears, passing through the level's cells for its first
// 100 frames, lands, opens and turns into a hopping gunner that fires at once toward the player.
// Killed before it opens it breaks like a gunner and lets six swarm hoppers out.
#pragma once

#include "enemies/Enemy.h"

namespace game {

// Stored kind name: "Foe165".
class DropPod : public Enemy {
public:
    // Its sheet: row 0 facing left, row 1 facing right.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 38, .FrameHeight = 34, .Origin = {19.0f, 26.0f}};
    static constexpr int StartHealth = 15;
    static constexpr int ContactDamage = 2;
    static constexpr float FlashMs = 100.0f;
    static constexpr int FallingFrames = 8;  // frames 0 to 7 loop while it sinks
    static constexpr int FirstOpenFrame = 8;
    static constexpr int LastFrame = 11;
    // Sinking it loops its falling frames; landed it plays the opening ones and holds the last.
    static constexpr SheetAnimation FallingPose{.FrameMs = 100.0f, .Last = FallingFrames - 1};
    static constexpr SheetAnimation OpeningPose{
        .FrameMs = 100.0f, .First = FirstOpenFrame, .Last = LastFrame, .End = SheetEnd::Hold};
    static constexpr int PassThroughStart = 100;
    static constexpr float SwayReach = 4.0f;     // sideways from its spawn point
    static constexpr float FacingReach = 64.0f;  // a player this far right of it turns it right
    static constexpr int RiderShotDamage = 2;
    static constexpr float RiderFrameTimer = 200.0f;
    static constexpr int HoppersReleased = 6;

    explicit DropPod(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;

    bool OnGround = false;                     // set once it has landed
    int PassThroughFrames = PassThroughStart;  // frames left in which cells are ignored

private:
    void Animate(int ms);
    void Open();
    void Sink();
};

}  // namespace game
