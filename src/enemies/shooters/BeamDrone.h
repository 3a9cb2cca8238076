// The beam drone: it patrols on both sides of its spawn point while bobbing up and down and bouncing
// off solid cells; when the player is ahead of it and it is in view it locks on, marks him, stops,
// and after a moment sweeps the locked line with a stream of invisible shots drawn as a widening beam.
#pragma once

#include <memory>
#include <string>

#include "enemies/Enemy.h"

namespace game {

// Stored kind name: "Foe122".
class BeamDrone : public Enemy {
public:
    // Its state is kept in Frame, which is also the column of its body sheet.
    static constexpr int Paused = 0;  // stopped at a patrol bound
    static constexpr int Moving = 1;
    static constexpr int Firing = 2;

    // Its pictures: the body and the rotor (each with its white copy a row lower), and the beam,
    // stretched along its aim BeamWidth times (and in the glow layer the beam's whole texture).
    static constexpr SpriteSheet BodySheet{.FrameWidth = 22, .FrameHeight = 15, .Origin = {11.0f, 8.0f}};
    static constexpr SpriteSheet RotorSheet{
        .FrameWidth = 24, .FrameHeight = 5, .Origin = {12.0f, 3.0f}, .Animation = {.FrameMs = 80.0f, .Last = 9}};
    static constexpr SpriteSheet BeamSheet{.FrameWidth = 9, .FrameHeight = 145, .Origin = {0.0f, 5.5f}};
    static constexpr SpriteSheet BeamGlowSheet{.WholeTexture = true, .Origin = BeamSheet.Origin};

    static constexpr int FirstLockCheck = 90;  // frames after creation
    static constexpr int LockRetry = 5;        // frames to the next check after a failed one
    static constexpr int LockPauseMin = 120;   // frames to the next check after a burst, [min, max)
    static constexpr int LockPauseMax = 240;
    static constexpr float BurstMs = 1500.0f;  // aiming, then firing
    static constexpr float FireBelowMs = 750.0f;
    static constexpr float NarrowBelowMs = 200.0f;  // the beam is drawn narrower at the end
    static constexpr int BeamStep = 50;
    static constexpr int BeamMax = 250;
    static constexpr float ShotSpeed = 24.0f;
    static constexpr float MuzzleLead = 8.0f;  // the muzzle sits velocity x times this ahead
    static constexpr float PauseMs = 250.0f;
    static constexpr float BobRange = 128.0f;  // above and below the spawn point
    static constexpr float FlashMs = 60.0f;
    static constexpr int ContactDamage = 2;
    static constexpr int EffectCrowd = 10;  // no death burst while this many timed effects are live
    // The axis names BounceOffTiles takes.
    static constexpr const char* AxisHorizontal = "X";
    static constexpr const char* AxisVertical = "Y";

    explicit BeamDrone(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The beam shines while a burst runs.
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;

    bool RunsOffView() const override { return Frame != Moving; }  // paused or firing, it goes on out of view
    bool DrawnOffViewExactClass() const override;

    // After a move along the named axis, every solid cell of the 3 x 3 window around it that meets its
    // box pushes it out along that axis and turns that velocity component round (once per cell).
    void BounceOffTiles(const std::string& axis);

    std::shared_ptr<fw::Texture2D> BeamTexture;
    std::shared_ptr<fw::Texture2D> RotorTexture;
    int LockCountdown = FirstLockCheck;
    float BurstTimer = 0.0f;  // ms; 1500 at lock-on, the shots leave while it is below 750
    float AimAngle = 0.0f;    // fixed at lock-on; the shots fly along (sin, -cos) of it
    int BeamWidth = 0;        // horizontal scale of the drawn beam
    bool BurstDone = false;
    bool FireRequested = false;
    SheetClock Rotor;
    float PauseTimer = 0.0f;  // ms left of the pause at a patrol bound

private:
    void CheckLock();
    void RunBurst(int ms);
    void LockOn();
    void Patrol(int ms);
};

}  // namespace game
