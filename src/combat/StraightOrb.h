// What the bosses' stock orbs share: a straight flight that animates through its sheet, hurts the
// player through the common test, and a death on walls with flecks and a flash (no cue). Each orb
// brings its own sheet, its reaction to the tiles and its look.
#pragma once

#include "combat/Projectile.h"

namespace game {

class StraightOrb : public Projectile {
public:
    static constexpr int OrbDamage = 4;
    static constexpr int OrbFrameMs = 60;

    // Flecks from a top face and a flash at the orb; no cue.
    void OnHitWall(int column, int row) override;

protected:
    // `sheet`: its animation's asset, `frameSize` square frames (`frames` of them) in a row.
    StraightOrb(fw::Vector2 position, fw::Vector2 velocity, const char* sheet, int frameSize, int frames);
    // The flight before the tile reaction: move, animate, the view cull and the player.
    void Fly(const fw::GameTime& gameTime);
};

}  // namespace game
