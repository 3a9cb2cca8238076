// The bomb a flyer drops: it bounces, rests and, after its fuse, blasts the square around it.
#pragma once

#include "player/ThrownObject.h"

namespace game {

class FlyerBomb : public ThrownObject {
public:
    FlyerBomb();

    static constexpr int BurstShotDamage = 2;

    void Detonate() override;
};

}  // namespace game
