// A vent whose jet hurts the player.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class JetVent : public LevelObject {
public:
    explicit JetVent(fw::Vector2 position);
};

}  // namespace game
