// A walker with a shield.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class ShieldWalker : public Enemy {
public:
    explicit ShieldWalker(fw::Vector2 position);
};

}  // namespace game
