/*
 * Counts ticks and releases one ring of damaging shots, then ends at EndTick, about 492 ms in.
 */
#include "combat/BurstEffect.h"

#include "combat/FoeBullet.h"

namespace game {

BurstEffect::BurstEffect(fw::Vector2 position) { Position = position; }

void BurstEffect::Update(const fw::GameTime& gameTime) {
    // Frame keeps its value between ticks, so without Tick's result the ring would be released
    // again on each update.
    if (Tick(gameTime, TickMs) && Frame == RingTick) {
        ReleaseRing([this](fw::Vector2 velocity) {
            auto shot = std::make_shared<FoeBullet>(Position, velocity);
            shot->Damage = ShotDamage;
            return shot;
        });
    }
    if (Frame >= EndTick) Active = false;
}

void BurstEffect::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) { DrawBurstFlares(batch, renderer); }

}  // namespace game
