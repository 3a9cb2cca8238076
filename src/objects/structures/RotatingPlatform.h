// A platform that orbits a centre.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class RotatingPlatform : public LevelObject {
public:
    explicit RotatingPlatform(fw::Vector2 position);

    void PlacedFromFile() override { Centre = Position; }  // where the file put it

    int RadiusSteps = 6;      // radius = 60 + 32 x steps
    float StartAngle = 0.0f;  // degrees
    float Angle = 0.0f;       // degrees, 0 straight up, clockwise
    fw::Vector2 Centre;       // orbit centre
};

}  // namespace game
