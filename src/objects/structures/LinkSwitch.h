// A switch that starts the animations of its link id.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class LinkSwitch : public LevelObject {
public:
    explicit LinkSwitch(fw::Vector2 position);

    int LinkId = 0;
};

}  // namespace game
