#include "objects/features/EnergyBoost.h"

#include "level/KindNames.h"

namespace game {

EnergyBoost::EnergyBoost(fw::Vector2 position) {
    Kind = kind::KindMessageSign;
    Position = position;
}

}  // namespace game
