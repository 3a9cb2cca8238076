// List weapon: slow, heavy shots.
#pragma once

#include "player/Weapon.h"

namespace game {

class HeavyGun : public Weapon {
public:
    HeavyGun();
};

}  // namespace game
