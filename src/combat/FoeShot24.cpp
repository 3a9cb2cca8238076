/*
 * Moves a shot in a straight line until it leaves the view; this Update runs no player or tile
 * test.
 */
#include "combat/FoeShot24.h"

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "gameplay/EntityRenderer.h"
#include "shell/MainGame.h"

namespace game {

FoeShot24::FoeShot24(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    // A roll of 250 gives 89 - 2.5 = 86.5, and the whole range is 79.01 to 89.
    Depth = 89.0f - static_cast<float>(MainGame::SharedRandom.Next(0, 1000)) / 100.0f;
    Damage = DefaultDamage;
}

void FoeShot24::Update(const fw::GameTime&) {
    Position = Position + Velocity;
    if (OutsideView()) Alive = false;
}

void FoeShot24::DrawGlow(fw::SpriteBatch& batch, const EntityRenderer& renderer) {
    batch.Draw(renderer.PelletGlow, Position, std::nullopt, fx::GlowWhite(50), GlowRotation(), fw::Vector2(8.0f, 8.0f),
               4.0f, fw::SpriteEffects::None, 1.0f);
}

}  // namespace game
