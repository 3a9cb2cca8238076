// A carrier.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Foe163 : public Enemy {
public:
    explicit Foe163(fw::Vector2 position);

    int Mode = 2;       // behaviour state
    int ModeTimer = 0;  // frames left in the current mode
};

}  // namespace game
