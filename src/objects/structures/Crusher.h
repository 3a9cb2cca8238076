// A body that extends along its velocity, waits, and returns home.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class Crusher : public LevelObject {
public:
    explicit Crusher(fw::Vector2 position);

    void PlacedFromFile() override { Origin = Position; }  // where the file put it

    int ExtendedWait = 3000;  // ms at the far end
    int HomeWait = 3000;      // ms at home
    int StartState = 0;       // state at load
    fw::Vector2 Origin;       // home of the body box
    int State = 0;            // 0 extending, 1 waiting extended, 2 retracting, 3 waiting at home
};

}  // namespace game
