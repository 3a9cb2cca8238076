#include "player/ChargeGun.h"

namespace game {

ChargeGun::ChargeGun() = default;

}  // namespace game
