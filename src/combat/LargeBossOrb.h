// The large boss orb (see StraightOrb): it dies on the tiles it meets, and knocks down a resting
// pillar platform it meets (which then sinks out of the way).
#pragma once

#include "combat/StraightOrb.h"

namespace game {

class LargeBossOrb : public StraightOrb {
public:
    static constexpr int OrbFrameSize = 39;
    static constexpr int OrbFrames = 6;
    static constexpr int StruckMs = 550;           // the platform's struck animation
    static constexpr float StruckRestY = 1024.0f;  // where a struck platform comes to rest

    LargeBossOrb(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;

private:
    void StrikePillars();
};

}  // namespace game
