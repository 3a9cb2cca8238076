// One ring of ring sparks on its first tick, and no glow. Kept as a kind of its own although nothing
// makes one yet.
#pragma once

#include "combat/TimedEffect.h"

namespace game {

class SingleRingEffect : public TimedEffect {
public:
    static constexpr int TickMs = 55;
    static constexpr int EndTick = 12;  // it ends when the tick count reaches this

    explicit SingleRingEffect(fw::Vector2 position);

    void Update(const fw::GameTime& gameTime) override;
};

}  // namespace game
