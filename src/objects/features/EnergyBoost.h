// An energy power-up.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class EnergyBoost : public LevelObject {
public:
    explicit EnergyBoost(fw::Vector2 position);

    bool IsLootReward() const override { return true; }
};

}  // namespace game
