// A hatch that releases waves of foes when the player comes near.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class FoeWaveSpawner : public LevelObject {
public:
    explicit FoeWaveSpawner(fw::Vector2 position);

    bool UsedUpOnce() const override { return true; }

    float ParallaxX = 0.0f;
    int TriggerHalfWidth = 300;
    int TriggerDepth = 300;
    int WaveCount = 0;      // at 9 the spawner is done
    float Phase = -100.0f;  // -100 waiting, 1 spawning
};

}  // namespace game
