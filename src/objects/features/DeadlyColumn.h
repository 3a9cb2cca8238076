// A crushing column that moves along its velocity (Parameter).
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class DeadlyColumn : public LevelObject {
public:
    DeadlyColumn(fw::Vector2 position, fw::Vector2 velocity);

    void PlacedFromFile() override { StartPosition = Position; }  // where the file put it

    int MaxSpeed = 10;
    int StartMode = 0;
    fw::Vector2 StartPosition;  // rest position
    int PauseFrames = 0;        // frames to rest
};

}  // namespace game
