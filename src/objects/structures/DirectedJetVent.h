// A vent that erupts on a cycle of seconds.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class DirectedJetVent : public LevelObject {
public:
    explicit DirectedJetVent(fw::Vector2 position);

    int StartSecond = 2;
    int EndSecond = 4;
    int CycleSeconds = 4;
};

}  // namespace game
