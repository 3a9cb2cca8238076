// The short flash of an impact; the entity renderer draws its glow.
#pragma once

#include "combat/TimedEffect.h"

namespace game {

class ImpactEffect : public TimedEffect {
public:
    explicit ImpactEffect(fw::Vector2 position);
};

}  // namespace game
