#include "player/BeamGun.h"

namespace game {

BeamGun::BeamGun() = default;

}  // namespace game
