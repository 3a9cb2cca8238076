// A bridge that a shot at its trigger extends.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class CarryPlatform : public LevelObject {
public:
    explicit CarryPlatform(fw::Vector2 position);

    fw::Vector2 TriggerPoint;  // trigger (mount) point
    int TriggerFacing = 0;     // 0, 1, 2 turn the trigger sprite; other values none
    int MaxWidth = 256;        // widest bridge; kept for the level-object editor
};

}  // namespace game
