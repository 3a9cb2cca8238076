// A strip of hazard armed by group.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class StripHazard : public LevelObject {
public:
    explicit StripHazard(fw::Vector2 position);

    int Group = 0;  // arming group; kept for the editor
};

}  // namespace game
