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
};

}  // namespace game
