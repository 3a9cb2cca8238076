// An armoured gunner with a muzzle flash.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Foe116 : public Enemy {
public:
    explicit Foe116(fw::Vector2 position);
};

}  // namespace game
