// A pair of squares that release and clear bands of objects.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class TouchSpawner : public LevelObject {
public:
    explicit TouchSpawner(fw::Vector2 position);

    fw::Vector2 TriggerPoint;  // corner of the release square
    fw::Vector2 ResetPoint;    // corner of the clearing square
    fw::Vector2 SpawnPoint;    // start line of the bands
};

}  // namespace game
