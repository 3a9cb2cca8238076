/*
 * Releases one ring of RingSpark dots on the update whose tick brings the count to 1, then goes
 * inactive at EndTick.
 */
#include "combat/SingleRingEffect.h"

#include "combat/RingSpark.h"

namespace game {

SingleRingEffect::SingleRingEffect(fw::Vector2 position) { Position = position; }

void SingleRingEffect::Update(const fw::GameTime& gameTime) {
    if (Tick(gameTime, TickMs) && (Frame == 1))
        ReleaseRing([this](fw::Vector2 velocity) { return std::make_shared<RingSpark>(Position, velocity); });
    if (Frame >= EndTick) Active = false;
}

}  // namespace game
