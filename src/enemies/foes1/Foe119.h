// A turret.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Foe119 : public Enemy {
public:
    explicit Foe119(fw::Vector2 position);
};

}  // namespace game
