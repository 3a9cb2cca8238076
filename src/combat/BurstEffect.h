// An invisible burst that releases a ring of eight common foe shots on its first tick.
#pragma once

#include "combat/TimedEffect.h"

namespace game {

class BurstEffect : public TimedEffect {
public:
    static constexpr int TickMs = 41;
    static constexpr int RingTick = 1;
    static constexpr int EndTick = 12;  // it ends when the tick count reaches this

    explicit BurstEffect(fw::Vector2 position);

    void Update(const fw::GameTime& gameTime) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

    int ShotDamage = 2;  // each released shot's damage; a creator may change it before the first update
};

}  // namespace game
