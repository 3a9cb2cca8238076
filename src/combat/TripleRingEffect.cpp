/*
 * Counts 66 ms ticks, releases three rings of sparks on the way and clears Active at the
 * fourteenth.
 */
#include "combat/TripleRingEffect.h"

#include "combat/RingSpark.h"

namespace game {

TripleRingEffect::TripleRingEffect(fw::Vector2 position) { Position = position; }

void TripleRingEffect::Update(const fw::GameTime& gameTime) {
    // Requiring a step from Tick keeps each ring to the one update in which the count changes.
    if (Tick(gameTime, TickMs) && (Frame == 1 || Frame == 5 || Frame == 8))
        ReleaseRing([this](fw::Vector2 velocity) { return std::make_shared<RingSpark>(Position, velocity); });
    if (Frame >= EndTick) Active = false;
}

void TripleRingEffect::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    DrawBurstFlares(batch, renderer);
}

}  // namespace game
