// A conveyor belt block; Parameter is the belt's velocity.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ConveyorBlock : public LevelObject {
public:
    ConveyorBlock(bool flipped, fw::Vector2 position, fw::Vector2 velocity, fw::Vector2 size);

    bool Flipped = false;  // a vertical belt drawn mirrored
    // It pushes a bomb along in one boss arena.
    ThrownRole RoleForThrown() const override { return ThrownRole::ArenaNudge; }
};

}  // namespace game
