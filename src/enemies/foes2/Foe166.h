// A releasing gunner.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Foe166 : public Enemy {
public:
    explicit Foe166(fw::Vector2 position);
};

}  // namespace game
