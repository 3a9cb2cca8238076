// A jump-through platform on a tall pillar in the final arena; the arena's table spawner sets the
// height it slides to, after a warning pause.
// Its behaviour and drawing are its own; the level setup creates it and sets the fields below.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class PillarPlatform : public LevelObject {
public:
    PillarPlatform(fw::Vector2 position, int column);

    fw::Vector2 Home;   // its Y is the height the platform moves to
    int Countdown = 0;  // milliseconds it still holds still before moving
    int Column = 0;     // column of the spawner's table that sets its height
};

}  // namespace game
