// The final boss: it descends into the pillar arena.
// Its fight is its own; the level setup creates it at a fixed point before the fight.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Boss91 : public Enemy {
public:
    explicit Boss91(fw::Vector2 position);

    bool RunsOffView() const override { return true; }  // a boss fights on out of view
    bool HealthBarInHalves() const override { return true; }

    int MaxHealth = 0;     // health at construction
    int ActionIndex = -1;  // -1 until the fight starts
    int Dying = 0;         // frames of the dying phase, 0 while it fights
    // Written by the arena's table spawner at each of its steps.
    fw::Vector2 Anchor;             // the point it returns to between attacks
    bool SkipSweepAndFans = false;  // this stretch of the fight leaves out the sweep and the fans
};

}  // namespace game
