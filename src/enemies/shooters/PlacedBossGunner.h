// The third hovering gunner: the boss's gunner placed in levels under its own name. It strikes
// harder on contact, the foe walls stop it as solid cells do, and the foe editor saves it. Explosions
// leave it alone, as they do its model.
#pragma once

#include "enemies/shooters/BossGunner.h"

namespace game {

// Stored kind name: "Foe152".
class PlacedBossGunner : public BossGunner {
public:
    static constexpr int ContactDamage = 10;

    explicit PlacedBossGunner(fw::Vector2 position);
};

}  // namespace game
