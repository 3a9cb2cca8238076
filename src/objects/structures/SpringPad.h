// A pad that throws the player upward.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class SpringPad : public LevelObject {
public:
    explicit SpringPad(fw::Vector2 position);
};

}  // namespace game
