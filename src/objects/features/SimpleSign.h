// A sign.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class SimpleSign : public LevelObject {
public:
    explicit SimpleSign(fw::Vector2 position);
};

}  // namespace game
