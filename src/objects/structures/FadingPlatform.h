// A ledge that collapses after the player lands on it.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class FadingPlatform : public LevelObject {
public:
    explicit FadingPlatform(fw::Vector2 position);

    fw::Vector2 Home;  // where the ledge returns to
};

}  // namespace game
