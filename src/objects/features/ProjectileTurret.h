// An allied turret that shoots the level's foes while it is enabled.
// Its behaviour and drawing are its own; the level setup creates it and sets the fields below.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ProjectileTurret : public LevelObject {
public:
    explicit ProjectileTurret(fw::Vector2 position);

    int Enabled = 1;  // 0 once disabled; nothing enables it again
};

}  // namespace game
