// A source of falling objects in a column.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class Dropper : public LevelObject {
public:
    explicit Dropper(fw::Vector2 position);

    int DropAt = 1;   // step of the 500 ms cycle at which it drops
    int Period = 10;  // steps per cycle
};

}  // namespace game
