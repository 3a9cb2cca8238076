// The bomb one foe throws: it bounces, rests and, after its fuse, blasts the square around it with the second explosion.
#pragma once

#include "player/ThrownObject.h"

namespace game {

class HoppingGunnerBomb : public ThrownObject {
public:
    HoppingGunnerBomb();

    static constexpr int BurstShotDamage = 2;

    void Detonate() override;
};

}  // namespace game
