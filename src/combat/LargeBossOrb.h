// The large boss orb: it flies straight, hurts the player through the common test, dies on walls,
// and knocks down a resting pillar platform it meets (which then sinks out of the way).
#pragma once

#include "combat/Projectile.h"

namespace game {

class LargeBossOrb : public Projectile {
public:
    static constexpr int OrbDamage = 4;
    static constexpr int OrbFrameSize = 39;
    static constexpr int OrbFrames = 6;
    static constexpr int OrbFrameMs = 60;
    static constexpr int StruckMs = 550;           // the platform's struck animation
    static constexpr float StruckRestY = 1024.0f;  // where a struck platform comes to rest

    LargeBossOrb(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Flecks from a top face and a flash at the orb; no cue.
    void OnHitWall(int column, int row) override;

private:
    void StrikePillars();
};

}  // namespace game
