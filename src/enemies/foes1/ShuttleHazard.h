// A hazard that glides between two points.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class ShuttleHazard : public Enemy {
public:
    explicit ShuttleHazard(fw::Vector2 position);

    fw::Vector2 FarPoint;  // far end of the glide
    int MaxSpeed = 2;      // largest step
};

}  // namespace game
