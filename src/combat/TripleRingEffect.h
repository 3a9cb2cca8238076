// Three rings of ring sparks, on its first, fifth and eighth ticks. Kept as a kind of its own although
// nothing makes one yet.
#pragma once

#include "combat/TimedEffect.h"

namespace game {

class TripleRingEffect : public TimedEffect {
public:
    static constexpr int TickMs = 66;
    static constexpr int EndTick = 14;  // it ends when the tick count reaches this

    explicit TripleRingEffect(fw::Vector2 position);

    void Update(const fw::GameTime& gameTime) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
};

}  // namespace game
