// The pop-up shooter: a flying foe drifting diagonally about its spawn point. When the player is well
// ahead of it on screen it stops, opens, marks where the player stands, locks its aim there and,
// after a wind-up, pours a stream of invisible rays along that line, drawn as a flickering beam.
// Then it closes and drifts on.
#pragma once

#include <memory>

#include "enemies/Enemy.h"

namespace game {

enum class PopUpShooterState { Closed = 0, Attacking = 2, Closing = 3 };

class PopUpShooter : public Enemy {
public:
    // Its pictures: the body (the white copy a row lower), its glow, and the beam stretched along
    // its aim.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 64, .FrameHeight = 48, .Origin = {32.0f, 24.0f}};
    static constexpr SpriteSheet GlowSheet{.WholeTexture = true, .Origin = {55.0f, 23.0f}};
    static constexpr SpriteSheet BeamSheet{.WholeTexture = true, .Origin = {0.0f, 5.0f}, .Scale = {100.0f, PixelScale}};
    static constexpr int LockFrame = 4;  // the step from here to fully open locks the aim
    static constexpr int OpenFrame = 5;
    static constexpr float StepMs = 125.0f;
    // Opening it plays up to OpenFrame and holds it; closing it plays back down, and on reaching
    // frame 0 it is shut.
    static constexpr SheetAnimation OpeningPose{.FrameMs = StepMs, .Last = OpenFrame, .End = SheetEnd::Hold};
    static constexpr SheetAnimation ClosingPose{
        .FrameMs = StepMs, .First = 1, .Last = OpenFrame, .End = SheetEnd::Hold, .Reverse = true};
    static constexpr int ShutFrame = 0;
    static constexpr float TriggerLead = 150.0f;  // the player must be this far ahead
    static constexpr float MuzzleReach = 192.0f;  // the stream starts this far out on the travel side
    static constexpr float MuzzleRise = 4.0f;
    static constexpr int FirstShot = 31;  // ShotTimer values of the stream, inclusive
    static constexpr int LastShot = 109;
    static constexpr int CloseAt = 120;
    static constexpr int GlowFrom = 11;
    static constexpr float ShotSpeed = 24.0f;
    static constexpr float BobReach = 100.0f;
    static constexpr float FlashMs = 60.0f;
    static constexpr int ContactDamage = 2;

    explicit PopUpShooter(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // While it attacks: its body lights up, the muzzle flares while it aims and the beam shines while it
    // fires (at the turn between the two, neither).
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;
    // An attack begun on screen runs to its end, and the beam shows wherever the shooter is.
    bool RunsOffView() const override { return State != PopUpShooterState::Closed; }
    bool DrawnOffViewExactClass() const override;

    // After a move along one axis: every solid cell meeting its 128-unit box pushes it out and
    // reverses that axis.
    void BounceOffTiles(bool horizontal);

    std::shared_ptr<fw::Texture2D> GlowTexture;
    std::shared_ptr<fw::Texture2D> BeamTexture;
    int ShotTimer = 0;      // updates since the lock-on; 0 when no attack runs
    float AimAngle = 0.0f;  // radians, fixed at the lock-on (0 up the screen)
    int Cooldown = 0;       // updates until the next trigger test
    PopUpShooterState State = PopUpShooterState::Closed;

private:
    void TryTrigger();
    void StepFrames();
    void LockOn();
    void Fire();
    void Move();
};

}  // namespace game
