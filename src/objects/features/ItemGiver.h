// A floating pickup that gives throwables, health, money or energy.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ItemGiver : public LevelObject {
public:
    ItemGiver(int pickupSize, int pickupKind, fw::Vector2 position);

    void FinishReading(Level& level, LevelFileContext& context) override;
    bool UsedUpOnce() const override { return true; }

    int PickupSize = 0;  // 0 large, 1 medium, 2 small
    int PickupKind = 0;  // what it gives

    // Box size of the size class: 64, 32 or 16 units square.
    void ApplySizeClass();
};

}  // namespace game
