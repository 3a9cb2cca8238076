// The burst of the bomb gun's shot and of the player's bombs: invisible, it releases a ring of twelve
// fresh dropped shots on its first tick and blasts the area around it on ticks 2 and 6 (objects only
// on tick 2).
#pragma once

#include "combat/TimedEffect.h"

namespace game {

class DropEffect : public TimedEffect {
public:
    static constexpr int TickMs = 66;
    static constexpr int RingTick = 1;
    static constexpr int RingShots = 12;
    static constexpr float RingSpeed = 6.0f;
    static constexpr int BlastReach = 110;  // the blast square's half side
    static constexpr int LastTick = 13;     // it ends once the tick count passes this

    explicit DropEffect(fw::Vector2 position);

    void Update(const fw::GameTime& gameTime) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
};

}  // namespace game
