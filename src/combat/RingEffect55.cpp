/*
 * Releases one ring of FoeShot38 shots from its own position on tick 1, then goes inactive when
 * the count reaches EndTick.
 */
#include "combat/RingEffect55.h"

#include "combat/FoeShot38.h"

namespace game {

RingEffect55::RingEffect55(fw::Vector2 position) { Position = position; }

void RingEffect55::Update(const fw::GameTime& gameTime) {
    if (Tick(gameTime, TickMs) && (Frame == 1))
        ReleaseRing([this](fw::Vector2 velocity) { return std::make_shared<FoeShot38>(Position, velocity); });
    if (Frame >= EndTick) Active = false;
}

}  // namespace game
