#include "player/TripleShotGun.h"

namespace game {

TripleShotGun::TripleShotGun() = default;

}  // namespace game
