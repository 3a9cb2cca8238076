#include "player/ScatterGun.h"

namespace game {

ScatterGun::ScatterGun() = default;

}  // namespace game
