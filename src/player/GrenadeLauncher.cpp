#include "player/GrenadeLauncher.h"

namespace game {

GrenadeLauncher::GrenadeLauncher() = default;

}  // namespace game
