// What is left where a breakable shatters (its position is the broken object's top-left corner):
// explosion puffs through the first tick, a ring of sparks, and through the third tick a blast that
// breaks everything breakable within 96 units, so breakables standing close break one after another.
#pragma once

#include "combat/TimedEffect.h"

namespace game {

class ShatterEffect : public TimedEffect {
public:
    static constexpr int TickMs = 55;
    static constexpr int RingTick = 1;
    static constexpr int BlastTick = 2;
    static constexpr int LastTick = 11;  // it ends when the tick count passes this
    static constexpr int BlastReach = 96;

    explicit ShatterEffect(fw::Vector2 position);

    void Update(const fw::GameTime& gameTime) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

private:
    void SpawnPuff() const;
};

}  // namespace game
