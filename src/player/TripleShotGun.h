// List weapon: three shots at once.
#pragma once

#include "player/Weapon.h"

namespace game {

class TripleShotGun : public Weapon {
public:
    TripleShotGun();
};

}  // namespace game
