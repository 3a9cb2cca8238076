#include "player/ClusterGun.h"

namespace game {

ClusterGun::ClusterGun() = default;

}  // namespace game
