// The special weapon: a charged shot on its own key.
#pragma once

#include "player/Weapon.h"

namespace game {

class ChargeGun : public Weapon {
public:
    ChargeGun();

    // Drops a charge in progress, glow included.
    void CancelCharge();
    // Drops a charge in progress but keeps the glow frame.
    void StopCharge();

    int GlowFrame = -1;
    float ChargeTime = 0.0f;
    bool ChargingCueStarted = false;
};

}  // namespace game
