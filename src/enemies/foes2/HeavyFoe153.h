// A heavy gunner twin.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class HeavyFoe153 : public Enemy {
public:
    explicit HeavyFoe153(fw::Vector2 position);
};

}  // namespace game
