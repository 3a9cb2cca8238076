// One of the two tall gates of the gate boss's arena: the boss raises and lowers it by its Y, and a
// raised gate is a wall for the player. Only that arena's setup makes them.
// Its behaviour and drawing are its own; the level setup creates it and sets the fields below.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ArenaGate : public LevelObject {
public:
    explicit ArenaGate(fw::Vector2 position);
    ThrownRole RoleForThrown() const override { return ThrownRole::SolidToBombs; }
};

}  // namespace game
