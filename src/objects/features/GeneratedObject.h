// The flying drone an object generator releases: it follows the player for a while. Made only by
// a generator; every respawn of the player removes the drones.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class GeneratedObject : public LevelObject {
public:
    explicit GeneratedObject(fw::Vector2 position);

    bool RemovedOnPlayerRespawn() const override { return true; }
};

}  // namespace game
