#include "objects/structures/DropEntrance.h"

#include "level/KindNames.h"

namespace game {

DropEntrance::DropEntrance(fw::Vector2 position) {
    Kind = kind::KindDropEntrance;
    Position = position;
}

}  // namespace game
