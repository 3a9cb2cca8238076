// A raft that drifts with its rider and explodes.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class EffectPlatform : public LevelObject {
public:
    explicit EffectPlatform(fw::Vector2 position);

    void PlacedFromFile() override { Home = Position; }  // where the file put it

    fw::Vector2 Home;  // where it returns after an explosion
};

}  // namespace game
