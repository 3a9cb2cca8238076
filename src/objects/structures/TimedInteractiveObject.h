// A trap that switches on and off on a cycle of steps.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class TimedInteractiveObject : public LevelObject {
public:
    TimedInteractiveObject(int orientation, fw::Vector2 position);

    int OnStep = 3;
    int OffStep = 6;
    int CycleSteps = 6;
    int Orientation = 1;  // drawing orientation 1..4
};

}  // namespace game
