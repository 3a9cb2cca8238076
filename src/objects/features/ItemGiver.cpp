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

// Givers of kinds 0, 1, 6 and 7 are not placed from a level file.
void ItemGiver::FinishReading(Level&, LevelFileContext&) {
    ApplySizeClass();
    if (PickupKind == 0 || PickupKind == 1 || PickupKind == 6 || PickupKind == 7) Alive = false;
}

}  // namespace game
