// A foe the player can stand on.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class BounceFoe : public Enemy {
public:
    explicit BounceFoe(fw::Vector2 position);

    bool CanBeStoodOn() const override { return true; }
};

}  // namespace game
