// A hatch that releases one foe.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class SingleFoeSpawner : public LevelObject {
public:
    explicit SingleFoeSpawner(fw::Vector2 position);
};

}  // namespace game
