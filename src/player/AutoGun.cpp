#include "player/AutoGun.h"

namespace game {

AutoGun::AutoGun() = default;

void AutoGun::OnEnergyGained() { ShotsPerEnergy = ShotsPerUnit; }

}  // namespace game
