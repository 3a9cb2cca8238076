// The controller of the travelling arena: a scrolling backdrop that also arms the splitting
// platforms' splits while its cycle runs.
// Its behaviour and drawing are its own; the level setup creates it and sets the fields below.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ArenaBackdrop : public LevelObject {
public:
    explicit ArenaBackdrop(fw::Vector2 position);

    int SplitCountdown = 1001;  // frames of the split cycle; 1000 starts it, 1001 is stopped
};

}  // namespace game
