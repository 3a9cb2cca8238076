#include "combat/FoeShot08.h"

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "fw/SpriteBatch.h"
#include "shell/AssetNames.h"

namespace game {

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
    batch.Draw(Texture, foeshot::Snapped(Position), fw::Rectangle(FrameIndex * SheetWidth, 0, SheetWidth, SheetHeight),
               fw::Color::White(), GlowRotation(), fw::Vector2(6.0f, 4.0f), Scale, GlowFlip(), Depth);
}

void FoeShot08::OnHitWall(int, int) { foeshot::QuietImpact(*this); }

}  // namespace game
