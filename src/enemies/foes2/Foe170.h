// A foe that rises from its vent.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Foe170 : public Enemy {
public:
    explicit Foe170(fw::Vector2 position);

    void PlacedFromFile() override { State = 0; }  // a placed one starts at rest

    int State = 2;  // behaviour state; a placed one starts at 0
};

}  // namespace game
