// A vent that releases foes.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Foe169 : public Enemy {
public:
    explicit Foe169(fw::Vector2 position);

    int ReleasesPerWave = 1;
    int ReleaseInterval = 5000;  // ms
    int ReleasesLeft = 15;
    bool SkippedByMissiles() const override { return true; }
};

}  // namespace game
