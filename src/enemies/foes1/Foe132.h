// A swivel cannon.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Foe132 : public Enemy {
public:
    explicit Foe132(fw::Vector2 position);
};

}  // namespace game
