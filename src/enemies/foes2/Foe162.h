// A hive that releases crawlers.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class Foe162 : public Enemy {
public:
    explicit Foe162(fw::Vector2 position);

    int ReleasesPerWave = 2;
    int ReleaseInterval = 6000;  // ms
    int ReleasesLeft = 500;
    bool SkippedByMissiles() const override { return true; }
};

}  // namespace game
