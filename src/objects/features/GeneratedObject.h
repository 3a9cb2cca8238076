// The drone a generator releases: it follows the player with a little random drift and, every 30 to
// 59 frames, fires a short burst of piercing shots at the visible foe nearest the player along a
// flickering beam. After 20 seconds it blinks, counts down and vanishes in a burst. Made only by a
// generator; a respawn of the player removes every drone. Its per-kind vector is its velocity.
#pragma once

#include <memory>

#include "objects/LevelObject.h"

namespace game {

class Enemy;

class GeneratedObject : public LevelObject {
public:
    static constexpr int LifeMs = 20000;
    static constexpr int StartCooldown = 20;
    static constexpr int BurstMs = 1000;       // the fire timer at a burst's start
    static constexpr int ShootingAbove = 900;  // shots leave while the fire timer is above this
    static constexpr float ShotSpeed = 25.0f;
    static constexpr int StepMs = 90;
    static constexpr int FiringFrame = 3;  // also the blink image
    // Its pictures, about their centres: the body, its light, and its beam, a whole texture turned
    // along the aim and stretched far out (less far, and lifted a little, in the glow layer).
    // Its idle frames run up to the firing frame; a burst shows the firing frame and the one after
    // it, then the idle starts again.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 30,
                                           .FrameHeight = 30,
                                           .Origin = {15.0f, 15.0f},
                                           .Animation = {.FrameMs = StepMs, .Last = FiringFrame - 1}};
    static constexpr SheetAnimation BurstPlay = BodySheet.Animation.Between(0, FiringFrame + 1);
    static constexpr SpriteSheet GlowSheet{.WholeTexture = true, .Origin = {23.0f, 23.0f}};
    static constexpr SpriteSheet BeamSheet{
        .WholeTexture = true, .Origin = {5.0f, 0.0f}, .Scale = {PixelScale, 1500.0f}};
    static constexpr SpriteSheet BeamGlowSheet{
        .WholeTexture = true, .Origin = {5.0f, -4.0f}, .Scale = {PixelScale, 1400.0f}};
    static constexpr float Steer = 0.4f;
    static constexpr float Friction = 0.3f;
    static constexpr int CountdownCues = 5;
    static constexpr int CountdownGapMs = 700;

    explicit GeneratedObject(fw::Vector2 position);

    bool RemovedOnPlayerRespawn() const override { return true; }
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string&) override {}
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

    // Gone in a burst, with the vanish cue.
    void Expire();
    // Shows only its blink image now.
    bool Blinking() const;
    // The foe a burst would aim at: the eligible foe in view nearest the player, or null.
    static std::shared_ptr<Enemy> ChooseTarget();

    std::shared_ptr<fw::Texture2D> BeamTexture;
    fw::Vector2 TargetPoint;
    int WanderFrames = 0;  // frames until the drift is chosen again
    fw::Vector2 Drift;     // per frame, before halving
    int ShotCooldown = StartCooldown;
    int Life = LifeMs;   // milliseconds left
    int FireTimer = 0;   // milliseconds of the burst, falling twice as fast as time
    float AimAngle = 0;  // radians; (sin a, -cos a) points at the target

private:
    void Animate(int ms);
    void Follow();
    void LookForTarget();
};

}  // namespace game
