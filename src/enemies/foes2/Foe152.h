// The third hovering gunner: the boss's gunner placed in levels under its own name. It strikes
// harder on contact, the foe walls stop it as solid cells do, and the foe editor saves it. Explosions
// leave it alone, as they do its model.
#pragma once

#include "enemies/foes1/Foe124.h"

namespace game {

class Foe152 : public Foe124 {
public:
    static constexpr int ContactDamage = 10;

    explicit Foe152(fw::Vector2 position);
};

}  // namespace game
