// The collapse scene of one room: waits in the foe list until a dialogue action starts it, then brings
// the ceiling down and takes the room's floor strip away.
// Its timeline is its own; the level setup creates it whenever that room loads.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class CollapseSequence : public Enemy {
public:
    explicit CollapseSequence(fw::Vector2 position);

    bool RunsOffView() const override { return true; }  // the scene plays on out of view

    int State = 0;       // 0 waiting, 1 to 6 the steps of the scene
    int StateTimer = 0;  // milliseconds in the current step
};

}  // namespace game
