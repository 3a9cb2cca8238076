#include "combat/FallingPellet.h"

#include "combat/FoeShotSteps.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"

namespace game {

FallingPellet::FallingPellet(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    Texture = foeshot::Sheet(asset::AssetPelletShot);
    Depth = foeshot::DepthBelow(69.0, 100);
    Damage = PelletDamage;
}

void FallingPellet::Update(const fw::GameTime&) {
    Position = Position + Velocity;
    if (Velocity.Y < FallLimit) Velocity.Y += Gravity;
    CullAndHitPlayer();
    HitTiles();
}

void FallingPellet::Draw(fw::SpriteBatch& batch) {
    batch.Draw(Texture, foeshot::Snapped(Position), fw::Rectangle(0, 0, SheetSize, SheetSize), fw::Color::White(), 0.0f,
               fw::Vector2(7.0f, 7.0f), Scale, fw::SpriteEffects::None, Depth);
}

void FallingPellet::OnHitWall(int, int) { foeshot::QuietImpact(*this); }

}  // namespace game
