// List weapon: bombs.
#pragma once

#include "player/Weapon.h"

namespace game {

class BombGun : public Weapon {
public:
    BombGun();
};

}  // namespace game
