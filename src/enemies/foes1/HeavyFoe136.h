// A heavy gunner.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class HeavyFoe136 : public Enemy {
public:
    explicit HeavyFoe136(fw::Vector2 position);

    bool Stationary = true;  // stands and faces the player
};

}  // namespace game
