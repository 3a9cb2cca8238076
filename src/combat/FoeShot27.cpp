/*
 * Moves an orb in a straight line, animates it, then runs the inherited player and tile tests.
 * Draw shows the frame that Update left in FrameIndex and adds chance ghosts behind it, while the
 * glow is drawn by its own method.
 */
#include "combat/FoeShot27.h"

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "combat/ShotSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "shell/AssetNames.h"
#include "shell/MainGame.h"

namespace game {

namespace FoeShot27File {
namespace {
constexpr int kGlowAlpha = 50;
}  // namespace
}  // namespace FoeShot27File

FoeShot27::FoeShot27(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    Texture = foeshot::Sheet(asset::AssetFanOrb);
    Depth = foeshot::DepthBelow(69.0, 100);
    Damage = OrbDamage;
    Origin = fw::Vector2(7.0f, 7.0f);
}

void FoeShot27::Update(const fw::GameTime& gameTime) {
    // The move comes first, so both tests below judge the new position.
    Position = Position + Velocity;
    foeshot::Animate(*this, fx::ElapsedMs(gameTime), FrameMs, LastFrame);
    CullAndHitPlayer();
    HitTiles();
}

void FoeShot27::Draw(fw::SpriteBatch& batch) {
    // Frames lie side by side in one row: FrameIndex 1 starts one SheetSize from the left edge.
    const fw::Rectangle source(FrameIndex * SheetSize, 0, SheetSize, SheetSize);
    batch.Draw(Texture, foeshot::Snapped(Position), source, fw::Color::White(), 0.0f, Origin, Scale,
               fw::SpriteEffects::None, Depth);
    foeshot::DrawChanceGhosts(
        batch, *this, source, [] { return Scale; }, GhostDepthStep);
}

void FoeShot27::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    DrawPelletGlow(batch, renderer, FoeShot27File::kGlowAlpha);
}

}  // namespace game
