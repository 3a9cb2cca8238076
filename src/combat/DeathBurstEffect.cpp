/*
 * Releases one ring of RingSpark shots on the first tick and ends at EndTick, about 660 ms in,
 * drawing the shared burst flares as its glow.
 */
#include "combat/DeathBurstEffect.h"

#include "combat/RingSpark.h"

namespace game {

DeathBurstEffect::DeathBurstEffect(fw::Vector2 position) { Position = position; }

void DeathBurstEffect::Update(const fw::GameTime& gameTime) {
    if (Tick(gameTime, TickMs) && (Frame == 1))
        ReleaseRing([this](fw::Vector2 velocity) { return std::make_shared<RingSpark>(Position, velocity); });
    if (Frame >= EndTick) Active = false;
}

void DeathBurstEffect::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    DrawBurstFlares(batch, renderer);
}

}  // namespace game
