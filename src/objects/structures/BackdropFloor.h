// A room-sized backdrop with a floor line the player stands on; some rooms' setup makes it travel
// up or down, carrying the player. Parameter X switches its animation on, Y is its vertical speed.
// Its behaviour and drawing are its own; the level setup creates it and sets the fields below.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class BackdropFloor : public LevelObject {
public:
    explicit BackdropFloor(fw::Vector2 position);

    int BlinkTimer = 0;  // milliseconds toward the next blinker frame
    int BlinkFrame = 0;
};

}  // namespace game
