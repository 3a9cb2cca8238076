// List weapon: a beam.
#pragma once

#include "player/Weapon.h"

namespace game {

class BeamGun : public Weapon {
public:
    BeamGun();
};

}  // namespace game
