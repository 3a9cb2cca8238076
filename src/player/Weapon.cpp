#include "player/Weapon.h"

namespace game {

Weapon::Weapon() = default;
Weapon::~Weapon() = default;

}  // namespace game
