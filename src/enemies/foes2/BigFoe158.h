// A large crawler that follows floors and ceilings.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class BigFoe158 : public Enemy {
public:
    BigFoe158(fw::Vector2 position, int direction, fw::Vector2 velocity);

    bool RunsOffView() const override { return Dropping; }

    float SurfaceAngle = 0.0f;  // 0 on a floor, pi hanging from a ceiling
    fw::Vector2 StartVelocity;
    bool Dropping = false;  // set by its own update while it falls; it keeps running off screen then
};

}  // namespace game
