// A dispenser that hands out an item once.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ItemDispenser : public LevelObject {
public:
    explicit ItemDispenser(fw::Vector2 position);

    bool UsedUpOnce() const override { return true; }
};

}  // namespace game
