// A segmented column.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Foe108 : public Enemy {
public:
    explicit Foe108(fw::Vector2 position);
};

}  // namespace game
