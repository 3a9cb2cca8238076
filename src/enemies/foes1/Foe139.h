// A mounted cannon.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Foe139 : public Enemy {
public:
    explicit Foe139(fw::Vector2 position);

    bool RunsOffView() const override { return true; }  // a turret keeps its reload out of view

    int FireDirection = 0;  // degrees: 0 up, 90 right, 180 down, 270 left
    int ReloadFrames = 180;
};

}  // namespace game
