// An item lying in the level that gives an item id once.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ItemPickup : public LevelObject {
public:
    explicit ItemPickup(fw::Vector2 position);

    int ItemId = 0;
};

}  // namespace game
