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
    Origin = fw::Vector2(static_cast<float>(SheetSize / 2), static_cast<float>(SheetSize / 2));
}

void GhostedOrb::Update(const fw::GameTime& gameTime) {
    Position = Position + Velocity;
    foeshot::Animate(*this, fx::ElapsedMs(gameTime), FrameMs, LastFrame);
    CullAndHitPlayer();
    HitTiles();
}

void GhostedOrb::DrawOrb(fw::SpriteBatch& batch, const std::function<float()>& scale, float ghostDepthStep) {
    const fw::Rectangle source(FrameIndex * SheetSize, 0, SheetSize, SheetSize);
    batch.Draw(Texture, foeshot::Snapped(Position), source, fw::Color::White(), 0.0f, Origin, scale(),
               fw::SpriteEffects::None, Depth);
    foeshot::DrawChanceGhosts(batch, *this, source, scale, ghostDepthStep);
}

void GhostedOrb::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    DrawPelletGlow(batch, renderer, ShotGlowAlpha);
}

}  // namespace game
