#include "player/PlayerBomb.h"

namespace game {

PlayerBomb::PlayerBomb() = default;

}  // namespace game
