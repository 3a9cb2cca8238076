// The beam walker: a tall foe pacing its patrol range; near the camera's focus it plants itself and
// turns a fan of beams round from its turret for as long as it stays near, each beam a stream of
// invisible rays. The level's barrage loop cue is resumed while it fires and paused when it stops.
#pragma once

#include <memory>

#include "enemies/FoeProperties.h"
#include "enemies/shooters/PacingShooter.h"

namespace game {

// Stored kind name: "Foe150".
class BeamWalker : public PacingShooter {
public:
    static constexpr int FirstFragment = 370;  // its pieces' first sheet cell
    // The values its level file keeps and the editor tunes.
    static const FoeProperties& FileProperties();
    // The state is the sheet row it shows (kept in Row); the gameplay frame asks for Firing.
    enum BeamWalkerState : int { Walking = 0, Turning = 1, Firing = 2 };

    // Its pictures: the body (a row of frames per state), the turret on it, the beams (stretched
    // along their angle) and its light in the glow layer.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 48, .FrameHeight = 32, .Origin = {24.0f, 16.0f}};
    static constexpr SpriteSheet TurretSheet{.FrameWidth = 17, .FrameHeight = 17, .Origin = {9.0f, 20.0f}};
    static constexpr SpriteSheet BeamSheet{
        .WholeTexture = true, .Origin = {6.0f, 0.0f}, .Scale = {PixelScale, 1500.0f}};
    static constexpr SpriteSheet LightSheet{.WholeTexture = true, .Origin = {21.0f, 33.0f}};
    static constexpr float WalkStepMs = 60.0f;
    static constexpr float TurnStepMs = 80.0f;
    static constexpr float FireStepMs = 100.0f;
    static constexpr float WakeReachX = 620.0f;  // from the camera's focus, strictly within
    static constexpr float WakeReachY = 340.0f;
    static constexpr float StayReachX = 600.0f;
    static constexpr float StayReachY = 320.0f;
    static constexpr int AimFrame = 1;
    static constexpr int LoopResumeFrame = 4;
    static constexpr int FirstRayFrame = 6;  // rays stream while the frame is above 5
    static constexpr int FirstBeamDrawFrame = 7;
    static constexpr int LastFireFrame = 20;
    // The walk's two frames; the volley's, whose loop (while the camera stays near) starts again at
    // the first frame that draws the beams.
    static constexpr SheetAnimation WalkPose{.FrameMs = WalkStepMs, .Last = 1};
    static constexpr SheetAnimation FirePose{.FrameMs = FireStepMs, .First = FirstBeamDrawFrame, .Last = LastFireFrame};
    static constexpr float StartAngle = 45.0f;  // degrees
    static constexpr float TurretRise = 44.0f;  // the beams leave this far above its centre
    static constexpr float RaySpeed = 24.0f;
    static constexpr int RayDamage = 10;
    static constexpr float FlashMs = 60.0f;
    static constexpr int ContactDamage = 2;

    explicit BeamWalker(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Die() override;
    void UpdateOffView(const fw::GameTime& gameTime) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

    // Beam i's angle in degrees; the rays of an odd count sit half a step back, the drawn beams not.
    float BeamAngle(int i, bool forRays) const;

    std::shared_ptr<fw::Texture2D> BeamTexture;
    std::shared_ptr<fw::Texture2D> TurretTexture;
    std::shared_ptr<fw::Texture2D> LightTexture;
    float TurretAngle = 0.0f;  // degrees, the first beam's
    int BeamCount = 4;         // beams in the fan; none at all for 0 or less
    float AngleStep = 0.3f;    // degrees the fan turns per update while it fires

private:
    void Walk() override;
    void Fire() override;
    bool NearCameraFocus(float reachX, float reachY) const;
};

}  // namespace game
