#include "player/BombGun.h"

namespace game {

BombGun::BombGun() = default;

}  // namespace game
