// A pair of platforms that ferries the player between two stations.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class FerryPlatform : public LevelObject {
public:
    FerryPlatform(fw::Vector2 pointA, fw::Vector2 pointB, int segments);

    fw::Vector2 PointA;
    fw::Vector2 PointB;
    int Speed = 2;  // largest step per frame on each axis
};

}  // namespace game
