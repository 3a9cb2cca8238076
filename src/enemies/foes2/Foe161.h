// A hornet that wakes when the player passes below.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Foe161 : public Enemy {
public:
    explicit Foe161(fw::Vector2 position);

    int WakeDepth = 400;  // wake distance below it
};

}  // namespace game
