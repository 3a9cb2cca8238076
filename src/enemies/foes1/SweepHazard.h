// A hammer that slides along a rail.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class SweepHazard : public Enemy {
public:
    explicit SweepHazard(fw::Vector2 position);

    void PlacedFromFile() override { OriginX = static_cast<int>(Position.X); }

    int OriginX = 0;       // left end of the slide
    int SweepWidth = 256;  // rail length
};

}  // namespace game
