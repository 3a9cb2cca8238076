// A patrolling rifleman.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Foe134 : public Enemy {
public:
    explicit Foe134(fw::Vector2 position);
};

}  // namespace game
