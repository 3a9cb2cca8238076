// A turning chain of hazard links.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class MovingHazard : public LevelObject {
public:
    explicit MovingHazard(fw::Vector2 position);

    int Links = 2;  // chain length
};

}  // namespace game
