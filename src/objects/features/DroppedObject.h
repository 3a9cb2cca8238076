// One falling object of a dropper's column.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class DroppedObject : public LevelObject {
public:
    DroppedObject(fw::Vector2 position, int height, float fallSpeed, float depth);

    int Height = 0;  // column height it falls through
    float FallSpeed = 0.0f;
};

}  // namespace game
