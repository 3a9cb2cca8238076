// A one-way ledge that shows itself when near.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class HiddenLedge : public LevelObject {
public:
    explicit HiddenLedge(fw::Vector2 position);
};

}  // namespace game
