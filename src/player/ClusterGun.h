// List weapon: shots that burst into smaller ones.
#pragma once

#include "player/Weapon.h"

namespace game {

class ClusterGun : public Weapon {
public:
    ClusterGun();
};

}  // namespace game
