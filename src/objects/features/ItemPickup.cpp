#include "objects/features/ItemPickup.h"

#include "level/KindNames.h"

namespace game {

ItemPickup::ItemPickup(fw::Vector2 position) {
    Kind = kind::KindNpcShop;
    Position = position;
}

}  // namespace game
