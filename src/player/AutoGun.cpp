#include "player/AutoGun.h"

namespace game {

AutoGun::AutoGun() = default;

}  // namespace game
