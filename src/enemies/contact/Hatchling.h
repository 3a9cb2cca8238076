// A hatchling: a small flier let out by a hatchery. It flies off along its release heading, then turns
// toward the player two degrees an update, speeding up, with a blue trail. Walls stop it without
// turning it. One hit ends it; it bursts on the player, and gives up after about ten seconds or once
// the player is down.
#pragma once

#include "enemies/Enemy.h"

namespace game {

// Stored kind name: "Hatchling140".
class Hatchling : public Enemy {
public:
    static constexpr SpriteSheet BodySheet{
        .FrameWidth = 13, .FrameHeight = 12, .Origin = {6.0f, 6.0f}, .Animation = {.FrameMs = 80.0f, .Last = 2}};
    static constexpr int StartHealth = 3;
    static constexpr int TouchDamage = 8;
    static constexpr float HitFlashMs = 100.0f;
    static constexpr float TopSpeed = 5.0f;
    static constexpr float SpeedGain = 0.11f;  // per update
    static constexpr float TurnStep = 2.0f;    // degrees per update
    static constexpr int LastLife = -600;      // it ends once its life counter falls below this

    // Heading in degrees: 0 up the screen, 90 to the right.
    Hatchling(fw::Vector2 position, float heading);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Any shot ends it at once; a shot that finds it spent flies on.
    void TakeHit(Projectile& shot) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;
    // It bursts and hurts a player who has health left.
    void TouchPlayer() override;

    // One update's turn toward TargetHeading: a snap within 3 degrees, otherwise 2 degrees the short
    // way round, none when the target lies almost straight behind.
    void TurnTowardTarget();

    fw::Vector2 Drift;     // added to the position while the drift cycle is young
    int DriftFrames = 60;  // countdown of the drift cycle
    float Heading = 0.0f;  // degrees
    float TargetHeading = 90.0f;
    float FlySpeed = 1.0f;  // distance along the heading per update
    int LifeCounter = 10;   // homing once below 1

private:
    void Home();
    void Trail();
    void FlyAndStop();
};

}  // namespace game
