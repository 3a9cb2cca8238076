// A spot that releases foes of one kind.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class FoeSpawner : public LevelObject {
public:
    explicit FoeSpawner(fw::Vector2 position);

    int FoeKind = 0;  // foe released, 0..3
};

}  // namespace game
