#include "objects/features/ItemGiver.h"

#include "level/KindNames.h"

namespace game {

ItemGiver::ItemGiver(int pickupSize, int pickupKind, fw::Vector2 position)
    : PickupSize(pickupSize), PickupKind(pickupKind) {
    Kind = kind::KindItemGiver;
    Position = position;
    ApplySizeClass();
}

void ItemGiver::ApplySizeClass() {
    float side = PickupSize == 0 ? 64.0f : (PickupSize == 1 ? 32.0f : 16.0f);
    Size = fw::Vector2(side, side);
}

}  // namespace game
