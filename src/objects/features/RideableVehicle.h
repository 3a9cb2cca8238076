// A vehicle the player can ride.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class RideableVehicle : public LevelObject {
public:
    explicit RideableVehicle(fw::Vector2 position);
};

}  // namespace game
