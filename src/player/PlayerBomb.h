// The bomb the player throws or drops.
#pragma once

#include "player/ThrownObject.h"

namespace game {

class PlayerBomb : public ThrownObject {
public:
    PlayerBomb();
};

}  // namespace game
