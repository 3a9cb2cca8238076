#include "combat/FanOrb.h"

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "combat/ShotSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "shell/AssetNames.h"
#include "shell/MainGame.h"

namespace game {

namespace FanOrbFile {
namespace {
constexpr int kGlowAlpha = 50;
}  // namespace
}  // namespace FanOrbFile

FanOrb::FanOrb(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    Texture = foeshot::Sheet(asset::AssetFanOrb);
    Depth = foeshot::DepthBelow(69.0, 100);
    Damage = OrbDamage;
    Origin = fw::Vector2(7.0f, 7.0f);
}

void FanOrb::Update(const fw::GameTime& gameTime) {
    Position = Position + Velocity;
    foeshot::Animate(*this, fx::ElapsedMs(gameTime), FrameMs, LastFrame);
    CullAndHitPlayer();
    HitTiles();
}

void FanOrb::Draw(fw::SpriteBatch& batch) {
    const fw::Rectangle source(FrameIndex * SheetSize, 0, SheetSize, SheetSize);
    batch.Draw(Texture, foeshot::Snapped(Position), source, fw::Color::White(), 0.0f, Origin, Scale,
               fw::SpriteEffects::None, Depth);
    foeshot::DrawChanceGhosts(
        batch, *this, source, [] { return Scale; }, GhostDepthStep);
}

void FanOrb::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    DrawPelletGlow(batch, renderer, FanOrbFile::kGlowAlpha);
}

}  // namespace game
