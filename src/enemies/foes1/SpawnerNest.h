// A nest that releases hovering gunners.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class SpawnerNest : public Enemy {
public:
    explicit SpawnerNest(fw::Vector2 position);

    bool FinishesDyingOffView() const override { return false; }  // a dead nest waits to be seen

    int ReleasesPerWave = 2;
    int ReleaseInterval = 6000;  // ms
};

}  // namespace game
