// A shooter that pops up.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class PopUpShooter : public Enemy {
public:
    explicit PopUpShooter(fw::Vector2 position);
};

}  // namespace game
