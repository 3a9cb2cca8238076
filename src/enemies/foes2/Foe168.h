// A hatch that releases hoppers.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Foe168 : public Enemy {
public:
    explicit Foe168(fw::Vector2 position);

    int ReleasesPerWave = 3;
    int ReleaseInterval = 6000;  // ms
    int ReleasesLeft = 15;
    bool SkippedByMissiles() const override { return true; }
};

}  // namespace game
