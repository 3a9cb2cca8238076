// The short flash of an impact: nearly every hit leaves one. It draws nothing in the level pass; its
// light is drawn in the glow layer.
#pragma once

#include "combat/TimedEffect.h"

namespace game {

class ImpactEffect : public TimedEffect {
public:
    static constexpr int TickMs = 66;
    static constexpr int EndTick = 3;  // it ends when the tick count reaches this

    explicit ImpactEffect(fw::Vector2 position);

    void Update(const fw::GameTime& gameTime) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
};

}  // namespace game
