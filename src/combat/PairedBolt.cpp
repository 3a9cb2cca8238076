/*
 * Moves a two-frame bolt, plays its loop and hands the collision work to the shared projectile
 * tests. Each update moves first, so the view, player and tile tests see the new place, and both
 * drawing calls take their turn and mirroring from the current velocity.
 */
#include "combat/PairedBolt.h"

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "combat/ShotSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"

namespace game {

PairedBolt::PairedBolt(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    Texture = foeshot::Sheet(asset::AssetFlatBolt);
    Depth = foeshot::DepthBelow(69.0, 100);
}

void PairedBolt::Update(const fw::GameTime& gameTime) {
    Position = Position + Velocity;
    foeshot::Animate(*this, fx::ElapsedMs(gameTime), BoltSheet.Animation);
    CullAndHitPlayer();
    HitTiles();
}

void PairedBolt::Draw(fw::SpriteBatch& batch) {
    // A bolt flying at (-5, 0) is mirrored but not turned; one at (0, 5) is turned a quarter but
    // not mirrored.
    DrawFrame(batch, Texture, BoltSheet, foeshot::Snapped(Position), Frame,
              {.Rotation = GlowRotation(), .Effects = GlowFlip(), .Depth = Depth});
}

void PairedBolt::OnHitWall(int, int) { foeshot::QuietImpact(*this); }

void PairedBolt::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    DrawFlickerGlow(batch, renderer.ShotGlow, ShotGlowAlpha, ShotGlowScale);
}

}  // namespace game
