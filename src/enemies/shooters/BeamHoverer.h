// The beam hoverer: it sinks slowly near its spawn point and kicks itself up at an angle now and
// then; when the player passes below it stops, blinks a warning, opens and drops a vertical beam of
// invisible rays. Shots from below glance off sideways; shots from above or the side, and the beam
// gun's beam always, hurt it.
#pragma once

#include <memory>

#include "enemies/Enemy.h"

namespace game {

// Stored kind name: "Foe148".
class BeamHoverer : public Enemy {
public:
    static constexpr int FirstFragment = 290;  // its pieces' first sheet cell
    static constexpr int Fragments = 8;
    // The state is the sheet row it shows (kept in Row).
    enum BeamHovererState : int { Hovering = 0, Warning = 1, Opening = 2, Beaming = 3 };

    // Its pictures: the body (a row of frames per state), the glow at its root, the beam's strip
    // (one pixel high, stretched down) and the beam's two lights in the glow layer (stretched too).
    static constexpr SpriteSheet BodySheet{.FrameWidth = 25, .FrameHeight = 28, .Origin = {13.0f, 10.0f}};
    static constexpr SpriteSheet RootGlowSheet{.FrameWidth = 25, .FrameHeight = 25, .Origin = {13.0f, 0.0f}};
    static constexpr float BeamLength = 700.0f;  // the strip's stretch: units below the emitter
    static constexpr SpriteSheet BeamStripSheet{
        .FrameWidth = 13, .FrameHeight = 1, .Origin = {7.0f, 0.0f}, .Scale = {PixelScale, BeamLength}};
    static constexpr SpriteSheet BeamLightSheetA{
        .WholeTexture = true, .Origin = {4.0f, 0.0f}, .Scale = {PixelScale, BeamLength}};
    static constexpr SpriteSheet BeamLightSheetB{
        .WholeTexture = true, .Origin = {8.0f, 0.0f}, .Scale = {PixelScale, BeamLength}};
    static constexpr float KickStepMs = 200.0f;
    static constexpr float WarningStepMs = 70.0f;
    static constexpr float BeamStepMs = 90.0f;
    static constexpr int LastKickFrame = 5;
    static constexpr int LastWarningFrame = 6;
    static constexpr int LastOpeningFrame = 1;
    static constexpr int LastBeamFrame = 6;
    // Its rows' frames, each played once through on the clock its update advances: the kick (which
    // holds its last frame while above the spawn height), the warning, the opening and the beam.
    static constexpr SheetAnimation KickPose{.FrameMs = KickStepMs, .Last = LastKickFrame};
    static constexpr SheetAnimation WarningPose{.FrameMs = WarningStepMs, .Last = LastWarningFrame};
    static constexpr SheetAnimation OpeningPose{.FrameMs = WarningStepMs, .Last = LastOpeningFrame};
    static constexpr SheetAnimation BeamPose{.FrameMs = BeamStepMs, .Last = LastBeamFrame};
    static constexpr int KickSpreadDegrees = 60;
    static constexpr float KickSpeed = 8.0f;
    static constexpr float RiseLimit = 3.0f;  // it sinks no faster than this
    static constexpr float SinkPull = 0.2f;   // per update
    static constexpr float SideDrag = 0.9f;
    static constexpr float SideRest = 0.2f;       // slower sideways than this and it stops
    static constexpr float FloorMargin = 128.0f;  // kicks at once this near the playfield's bottom
    static constexpr float QuickKickTimer = 190.0f;
    static constexpr float TriggerHalfWidth = 64.0f;
    static constexpr float SinkLimit = 64.0f;  // below its spawn by more than this it kicks at every step
    static constexpr float GlanceSpeed = 20.0f;
    static constexpr float RisingShot = -3.0f;  // shots rising at least this fast glance off
    static constexpr float LowerHalf = 16.0f;   // shots striking below centre + this glance off
    static constexpr float RaySpeed = 20.0f;
    static constexpr int RayDamage = 20;
    static constexpr float FlashMs = 60.0f;
    static constexpr int ContactDamage = 10;

    explicit BeamHoverer(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void TakeHit(Projectile& shot) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

    int State() const { return Row; }

    std::shared_ptr<fw::Texture2D> GlowTexture;
    std::shared_ptr<fw::Texture2D> BeamTexture;
    std::shared_ptr<fw::Texture2D> BeamSheetA;  // the beam's two lights in the glow layer
    std::shared_ptr<fw::Texture2D> BeamSheetB;

private:
    void Hover();
    void Kick();
    void StepAlarm(const SheetAnimation& pose, int nextState);
    void Beam();
    void SetState(int state);
};

}  // namespace game
