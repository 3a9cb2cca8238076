// A flying machine that hovers over its arena on a thruster.
// Its fight is its own; the level setup creates it at a fixed point before the fight.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Boss87 : public Enemy {
public:
    explicit Boss87(fw::Vector2 position);

    // Actions 2 and 6 take half damage; the boss bar shows them in its alternate row.
    bool HealthBarAlternate() const override { return CurrentAction == 2 || CurrentAction == 6; }

    int MaxHealth = 0;     // health at construction
    int CurrentAction = 0;
    int ActionIndex = -1;  // -1 until the fight starts
    int Dying = 0;         // frames of the dying phase, 0 while it fights
};

}  // namespace game
