#include "player/MissileGun.h"

namespace game {

MissileGun::MissileGun() = default;

}  // namespace game
