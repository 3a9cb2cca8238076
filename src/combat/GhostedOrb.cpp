/*
 * Runs a small orb's cycle for its derived kinds: move, animate, then the player and tile tests. A
 * derived kind hands DrawOrb a scale function for its look, and the glow is handled here.
 */
#include "combat/GhostedOrb.h"

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "combat/ShotSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"

namespace game {

GhostedOrb::GhostedOrb(fw::Vector2 position, fw::Vector2 velocity, const char* sheet, int damage) {
    Position = position;
    Velocity = velocity;
    Texture = foeshot::Sheet(sheet);
    Depth = foeshot::DepthBelow(69.0, 100);
    Damage = damage;
    Origin = OrbSheet.Origin;
}

void GhostedOrb::Update(const fw::GameTime& gameTime) {
    Position = Position + Velocity;
    foeshot::Animate(*this, fx::ElapsedMs(gameTime), OrbSheet.Animation);
    CullAndHitPlayer();
    HitTiles();
}

void GhostedOrb::DrawOrb(fw::SpriteBatch& batch, const std::function<float()>& scale, float ghostDepthStep) {
    // scale() is called once for the orb and again for each ghost that shows, so a random scale
    // can differ between the sprites.
    DrawFrame(batch, Texture, OrbSheet.WithScale(scale()), foeshot::Snapped(Position), Frame, {.Depth = Depth});
    foeshot::DrawChanceGhosts(batch, *this, OrbSheet, Frame, scale, ghostDepthStep);
}

void GhostedOrb::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    DrawPelletGlow(batch, renderer, ShotGlowAlpha);
}

}  // namespace game
