// A decoration with a stream.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class AnimatedDecoration : public LevelObject {
public:
    explicit AnimatedDecoration(fw::Vector2 position);
};

}  // namespace game
