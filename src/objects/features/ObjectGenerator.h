// A source of objects.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ObjectGenerator : public LevelObject {
public:
    explicit ObjectGenerator(fw::Vector2 position);

    // Ready again (state 0) after a respawn of the player.
    void ResetForPlayerRespawn() override { Parameter.X = 0.0f; }
};

}  // namespace game
