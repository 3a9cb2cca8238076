// A beam-casting foe.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Foe148 : public Enemy {
public:
    explicit Foe148(fw::Vector2 position);
};

}  // namespace game
