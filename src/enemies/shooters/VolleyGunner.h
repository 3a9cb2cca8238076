// The volley gunner: a big walker that paces its band one unit an update and, whenever the player
// stands level with it and not too far ahead, stops and fires a volley of six shots straight ahead,
// then pauses and fires again or walks on. A player behind it within that reach turns it round. It
// comes to life in the middle of a volley to the right.
#pragma once

#include <memory>

#include "enemies/Enemy.h"
#include "enemies/FoeProperties.h"

namespace game {

// Stored kind name: "Foe142".
class VolleyGunner : public Enemy {
public:
    // The values its level file keeps and the editor tunes.
    static const FoeProperties& FileProperties();
    // The state is also the sheet's row.
    enum VolleyGunnerState : int { Walking = 0, Turning = 1, Firing = 2 };

    // Its pictures: the body (a row of frames per state) and the flash at the barrel's end.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 48, .FrameHeight = 50, .Origin = {24.0f, 32.0f}};
    static constexpr SpriteSheet MuzzleSheet{.FrameWidth = 16, .FrameHeight = 16, .Origin = {8.0f, 8.0f}};
    static constexpr int MuzzleFrames = 4;
    static constexpr int StartHealth = 60;
    static constexpr int ContactDamage = 2;
    static constexpr float FlashMs = 60.0f;
    static constexpr float FireStepMs = 100.0f;
    static constexpr float TurnStepMs = 80.0f;
    static constexpr float WalkStepMs = 60.0f;
    static constexpr int VolleyShots = 6;
    // Its rows' two frames, on the one clock its update advances: a volley's step, the turn and the
    // walk each play them once.
    static constexpr SheetAnimation FirePose{.FrameMs = FireStepMs, .Last = 1};
    static constexpr SheetAnimation TurnPose{.FrameMs = TurnStepMs, .Last = 1};
    static constexpr SheetAnimation WalkPose{.FrameMs = WalkStepMs, .Last = 1};
    static constexpr int VolleySteps = 10;  // shots, then pause steps up to this count
    static constexpr float MuzzleMs = 360.0f;
    static constexpr float Reach = 600.0f;        // how far ahead (or behind) it notices the player
    static constexpr float LevelWithin = 100.0f;  // how far above or below the player may stand
    static constexpr float ShotSpeed = 10.0f;
    static constexpr float MuzzleOffset = 56.0f;  // the barrel's end, ahead of the centre

    explicit VolleyGunner(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Its own hit flash and death test; the base's step is not run.
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;

    // The player stands level with it within reach on its facing side (behind: the other side).
    bool PlayerInReach(bool behind) const;

    std::shared_ptr<fw::Texture2D> MuzzleTexture;
    VolleyGunnerState State = Firing;
    float MuzzleTimer = -1.0f;  // ms since the last shot; -1 no flash
    int ShotCount = 0;          // steps of the running volley

private:
    void StepVolley();
    void Shoot();
    void Walk();
};

}  // namespace game
