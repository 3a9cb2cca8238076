/*
 * Flies a bolt straight ahead with an animated sprite and a glow. Update moves it, advances the
 * frame, then runs the inherited player and tile tests at the new position. Draw cuts out the
 * frame that FrameIndex names.
 */
#include "combat/FoeShot08.h"

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "combat/ShotSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "shell/AssetNames.h"
#include "shell/MainGame.h"

namespace game {

namespace FoeShot08File {
namespace {
constexpr int kGlowAlpha = 50;
constexpr float kGlowScale = 4.0f;
}  // namespace
}  // namespace FoeShot08File

FoeShot08::FoeShot08(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    Texture = foeshot::Sheet(asset::AssetFlatBolt);
    Depth = foeshot::DepthBelow(69.0, 100);
}

void FoeShot08::Update(const fw::GameTime& gameTime) {
    Position = Position + Velocity;
    foeshot::Animate(*this, fx::ElapsedMs(gameTime), FrameMs, LastFrame);
    CullAndHitPlayer();
    HitTiles();
}

void FoeShot08::Draw(fw::SpriteBatch& batch) {
    // Frames lie side by side in one row, so frame 2 starts two widths in. The rotation and flip
    // come from the same inherited helpers the glow is named for, and the pivot (6, 4) is in sheet
    // pixels, before scaling.
    batch.Draw(Texture, foeshot::Snapped(Position), fw::Rectangle(FrameIndex * SheetWidth, 0, SheetWidth, SheetHeight),
               fw::Color::White(), GlowRotation(), fw::Vector2(6.0f, 4.0f), Scale, GlowFlip(), Depth);
}

void FoeShot08::OnHitWall(int, int) { foeshot::QuietImpact(*this); }

void FoeShot08::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    DrawFlickerGlow(batch, renderer.ShotGlow, FoeShot08File::kGlowAlpha, FoeShot08File::kGlowScale);
}

}  // namespace game
