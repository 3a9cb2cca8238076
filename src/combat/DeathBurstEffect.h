// The ring of sparks every foe leaves where it dies, released on the first tick.
#pragma once

#include "combat/TimedEffect.h"

namespace game {

class DeathBurstEffect : public TimedEffect {
public:
    static constexpr int TickMs = 55;
    static constexpr int EndTick = 12;  // it ends when the tick count reaches this

    explicit DeathBurstEffect(fw::Vector2 position);

    void Update(const fw::GameTime& gameTime) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
};

}  // namespace game
