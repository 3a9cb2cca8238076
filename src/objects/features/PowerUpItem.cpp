#include "objects/features/PowerUpItem.h"

#include "level/KindNames.h"

namespace game {

PowerUpItem::PowerUpItem(fw::Vector2 position) {
    Kind = kind::KindMessageSignB;
    Position = position;
}

}  // namespace game
