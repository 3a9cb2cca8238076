// A block that fades in and out on a cycle of seconds.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class PhasingBlock : public LevelObject {
public:
    explicit PhasingBlock(fw::Vector2 position);

    int AppearAt = 2;     // second of the cycle at which it fades in
    int VanishAt = 4;     // second at which it fades out
    int CycleLength = 4;  // seconds per cycle
};

}  // namespace game
