/*
 * Moves a pellet with a constant sideways speed and a growing fall speed, then runs the inherited
 * player and tile tests at the new position.
 */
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
    // The limit is tested before the step, so a speed of 8.9 becomes 9.2 and then stays there.
    if (Velocity.Y < FallLimit) Velocity.Y += Gravity;
    CullAndHitPlayer();
    HitTiles();
}

void FallingPellet::Draw(fw::SpriteBatch& batch) {
    DrawFrame(batch, Texture, PelletSheet, foeshot::Snapped(Position), 0, {.Depth = Depth});
}

void FallingPellet::OnHitWall(int, int) { foeshot::QuietImpact(*this); }

}  // namespace game
