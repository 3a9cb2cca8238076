// A column of rising air that lifts the player.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class UpdraftColumn : public LevelObject {
public:
    explicit UpdraftColumn(fw::Vector2 position);
};

}  // namespace game
