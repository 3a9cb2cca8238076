// A hovering gunner.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Foe123 : public Enemy {
public:
    explicit Foe123(fw::Vector2 position);

    int WanderPeriod = 50;  // updates between wander targets
};

}  // namespace game
