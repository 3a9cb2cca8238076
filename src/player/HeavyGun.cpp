#include "player/HeavyGun.h"

namespace game {

HeavyGun::HeavyGun() = default;

}  // namespace game
