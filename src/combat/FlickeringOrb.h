// An orb drawn at a flickering size (see GhostedOrb), its ghosts at its own depth; it dies quietly on
// walls.
#pragma once

#include "combat/GhostedOrb.h"

namespace game {

class FlickeringOrb : public GhostedOrb {
public:
    static constexpr int OrbDamage = 6;

    FlickeringOrb(fw::Vector2 position, fw::Vector2 velocity);

    void Draw(fw::SpriteBatch& batch) override;
    // The quiet impact: flecks and a flash at the shot, no cue.
    void OnHitWall(int column, int row) override;
};

}  // namespace game
