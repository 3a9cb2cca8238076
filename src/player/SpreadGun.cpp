#include "player/SpreadGun.h"

namespace game {

SpreadGun::SpreadGun() = default;

}  // namespace game
