#include "combat/FlickeringOrb.h"

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "combat/ShotSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "shell/AssetNames.h"
#include "shell/MainGame.h"

namespace game {

namespace FlickeringOrbFile {
namespace {
constexpr int kGlowAlpha = 50;
}  // namespace
}  // namespace FlickeringOrbFile

FlickeringOrb::FlickeringOrb(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    Texture = foeshot::Sheet(asset::AssetFlickerOrb);
    Depth = foeshot::DepthBelow(69.0, 100);
    Damage = OrbDamage;
    Origin = fw::Vector2(7.0f, 7.0f);
}

void FlickeringOrb::Update(const fw::GameTime& gameTime) {
    Position = Position + Velocity;
    foeshot::Animate(*this, fx::ElapsedMs(gameTime), FrameMs, LastFrame);
    CullAndHitPlayer();
    HitTiles();
}

void FlickeringOrb::Draw(fw::SpriteBatch& batch) {
    const fw::Rectangle source(FrameIndex * SheetSize, 0, SheetSize, SheetSize);
    auto flicker = [] { return static_cast<float>(MainGame::SharedRandom.Next(3, 6)); };
    batch.Draw(Texture, foeshot::Snapped(Position), source, fw::Color::White(), 0.0f, Origin, flicker(),
               fw::SpriteEffects::None, Depth);
    foeshot::DrawChanceGhosts(batch, *this, source, flicker, 0.0f);
}

void FlickeringOrb::OnHitWall(int, int) { foeshot::QuietImpact(*this); }

void FlickeringOrb::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    DrawPelletGlow(batch, renderer, FlickeringOrbFile::kGlowAlpha);
}

}  // namespace game
