// The deflecting shooter: a large armoured gunner pacing its patrol. A player level with it and ahead
// draws a volley of six wavy shots, then it rests four seconds; a player behind it turns it round.
// Its armour sends every shot straight up; only the beam gun's beam hurts it, by a fixed amount.
#pragma once

#include <memory>

#include "enemies/shooters/PacingShooter.h"

namespace game {

// Stored kind name: "Foe155".
class DeflectingShooter : public PacingShooter {
public:
    static constexpr int FirstFragment = 300;  // its pieces' first sheet cell
    // The state is the sheet row it shows (kept in Row).
    enum DeflectingShooterState : int { Firing = 0, Turning = 1, Walking = 2 };

    // Its pictures: the body (a row of frames per state) and the muzzle's flash.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 41, .FrameHeight = 46, .Origin = {21.0f, 26.0f}};
    static constexpr SpriteSheet FlashSheet{.FrameWidth = 22, .FrameHeight = 20, .Origin = {0.0f, 10.0f}};
    static constexpr int FlashStepMs = 80;
    static constexpr int FlashEndMs = 361;  // the flash clock stops here
    static constexpr float FireStepMs = 140.0f;
    static constexpr float TurnStepMs = 80.0f;
    static constexpr float WalkStepMs = 60.0f;
    static constexpr int ShotFrame = 3;
    // A volley's step plays up to the shot frame once; the walk loops its four frames.
    static constexpr SheetAnimation FirePose{.FrameMs = FireStepMs, .Last = ShotFrame};
    static constexpr SheetAnimation WalkPose{.FrameMs = WalkStepMs, .Last = 3};
    static constexpr int VolleyShots = 6;
    static constexpr int VolleySteps = 10;  // the last four are pauses
    static constexpr int VolleyRestMs = 4000;
    static constexpr int TurnRestMs = 1000;
    static constexpr float SightReach = 600.0f;  // ahead or behind, strictly within
    static constexpr float SightBand = 100.0f;   // above or below, strictly within
    static constexpr int BeamDamage = 20;        // the beam's fixed hurt, whatever its own damage
    static constexpr int ContactDamage = 2;

    explicit DeflectingShooter(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void TakeHit(Projectile& shot) override;
    // Its cooldown and muzzle-flash clocks, then the pacing update.
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;

    std::shared_ptr<fw::Texture2D> FlashTexture;
    int FlashClock = -1;  // ms since the muzzle flash began; -1 none
    int ShotCount = 0;    // steps of the current volley
    int Cooldown = 0;     // ms before it may fire or turn toward the player again

private:
    void Fire() override;
    void Walk() override;
    void LookForPlayer();
};

}  // namespace game
