#include "combat/ImpactEffect.h"

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "shared/GameState.h"

namespace game {

ImpactEffect::ImpactEffect(fw::Vector2 position) { Position = position; }

void ImpactEffect::Update(const fw::GameTime& gameTime) {
    Tick(gameTime, TickMs);
    if (Frame >= EndTick) Active = false;
}

void ImpactEffect::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    // Two flares that flicker in size and fade with the frame.
    const float e = static_cast<float>(Frame) / 17.0f + 0.2f;
    const fw::Vector2 origin(45.0f, 45.0f);
    fw::Random& random = GameState::SharedRandom;
    batch.Draw(renderer.FlareGlow, Position, std::nullopt, fx::GlowWhite(200 - 5 * Frame), 0.0f, origin,
               e + static_cast<float>(random.NextDouble()), fw::SpriteEffects::None, 1.0f);
    batch.Draw(renderer.FlareGlow, Position, std::nullopt, fx::GlowWhite(250 - 5 * Frame / 2), 0.0f, origin,
               e / 2.0f + static_cast<float>(random.NextDouble()), fw::SpriteEffects::None, 1.0f);
}

}  // namespace game
