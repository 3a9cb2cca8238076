// List weapon: rapid fire.
#pragma once

#include "player/Weapon.h"

namespace game {

class AutoGun : public Weapon {
public:
    AutoGun();

    // New energy starts the count of shots per energy unit afresh.
    void OnEnergyGained() override;

    int ShotsLeftInUnit() const override { return ShotsPerEnergy; }

    static constexpr int ShotsPerUnit = 4;
    int ShotsPerEnergy = ShotsPerUnit;  // shots left before the next energy unit is spent
};

}  // namespace game
