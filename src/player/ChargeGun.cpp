#include "player/ChargeGun.h"

namespace game {

ChargeGun::ChargeGun() = default;

void ChargeGun::CancelCharge() {
    GlowFrame = -1;
    StopCharge();
}

void ChargeGun::StopCharge() {
    ChargeTime = 0.0f;
    ChargingCueStarted = false;
}

}  // namespace game
