// The hornet: a small flier that hangs dormant, blinking, until the player passes below it; then it
// wakes and darts at the player in dashes, wobbling with a random drift and trailing green sparks.
#pragma once

#include "enemies/Enemy.h"
#include "enemies/FoeProperties.h"

namespace game {

// Stored kind name: "Foe161".
class DartingHornet : public Enemy {
public:
    // The values its level file keeps and the editor tunes.
    static const FoeProperties& FileProperties();
    // Its sheet: a row of frames per state.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 32, .FrameHeight = 32, .Origin = {16.0f, 16.0f}};
    static constexpr int Dormant = 0;  // states, also the sheet rows
    static constexpr int Active = 1;
    static constexpr int StartHealth = 3;
    static constexpr int ContactDamage = 1;
    static constexpr int DashFrame = 3;  // it dashes again each time its wings reach this frame
    // Dormant, a frame of its own choosing at each step; awake, its wings beat through 0 to DashFrame.
    static constexpr SheetAnimation Dozing{.FrameMs = 120.0f};
    static constexpr SheetAnimation Flapping{.FrameMs = 70.0f, .Last = DashFrame};
    static constexpr int DriftFramesLeft = 30;  // the drift moves it while more frames than this are left
    static constexpr float Drag = 0.01f;        // sideways speed lost per frame
    static constexpr int BoxSide = 32;

    explicit DartingHornet(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Every hit counts while it has health; the heavy gun's slug hurts and flies on.
    void TakeHit(Projectile& shot) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

    fw::Vector2 DriftVelocity;  // the wobble added while DriftFrames is above 30
    int DriftFrames = 60;       // counts down; at the end a new drift is drawn
    int WakeDepth = 400;        // how far below it the player wakes it; PatrolRange is the half-width

private:
    void Drift();
    void Doze(float ms);
    void Fly(float ms);
    void Sparkle();
    void Flap(float ms);
    void MoveVertically();
    void MoveHorizontally();
    bool PlayerInWakeZone() const;
};

}  // namespace game
