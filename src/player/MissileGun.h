// List weapon: missiles.
#pragma once

#include "player/Weapon.h"

namespace game {

class MissileGun : public Weapon {
public:
    MissileGun();
};

}  // namespace game
