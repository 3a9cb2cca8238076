// A platform that shuttles between two points.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class OscillatingPlatform : public LevelObject {
public:
    OscillatingPlatform(fw::Vector2 pointA, fw::Vector2 pointB, int segments);

    fw::Vector2 PointA;
    fw::Vector2 PointB;
    int Speed = 2;  // largest step per frame on each axis
};

}  // namespace game
