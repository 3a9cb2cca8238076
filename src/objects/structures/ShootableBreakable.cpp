#include "objects/structures/ShootableBreakable.h"

#include "level/KindNames.h"

namespace game {

ShootableBreakable::ShootableBreakable(fw::Vector2 position) {
    Kind = kind::KindShootableBreakable;
    Position = position;
}

}  // namespace game
