/*
 * Releases rings of FoeShot38 shots on ticks 1, 5 and 8 and goes inactive at EndTick.
 */
#include "combat/RingEffect66.h"

#include "combat/FoeShot38.h"

namespace game {

RingEffect66::RingEffect66(fw::Vector2 position) { Position = position; }

void RingEffect66::Update(const fw::GameTime& gameTime) {
    // Without the Tick result, every update spent on one of these frames would release another
    // ring.
    if (Tick(gameTime, TickMs) && (Frame == 1 || Frame == 5 || Frame == 8))
        ReleaseRing([this](fw::Vector2 velocity) { return std::make_shared<FoeShot38>(Position, velocity); });
    if (Frame >= EndTick) Active = false;
}

void RingEffect66::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) { DrawBurstFlares(batch, renderer); }

}  // namespace game
