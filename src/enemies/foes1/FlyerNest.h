// A nest that releases flyers.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class FlyerNest : public Enemy {
public:
    explicit FlyerNest(fw::Vector2 position);

    int ReleasesPerWave = 1;
    int ReleaseInterval = 2000;  // ms
};

}  // namespace game
