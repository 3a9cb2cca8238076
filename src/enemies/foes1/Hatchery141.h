// A hatchery.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Hatchery141 : public Enemy {
public:
    explicit Hatchery141(fw::Vector2 position);
};

}  // namespace game
