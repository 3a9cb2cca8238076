// A cannon that rides a rail.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Foe138 : public Enemy {
public:
    Foe138(fw::Vector2 position, float angle);

    float MountAngle = 0.0f;  // radians: 0 floor, pi/2 left wall, pi ceiling, -pi/2 right wall
    fw::Vector2 RailStart;
    fw::Vector2 RailEnd;
};

}  // namespace game
