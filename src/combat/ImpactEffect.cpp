#include "combat/ImpactEffect.h"

namespace game {

ImpactEffect::ImpactEffect(fw::Vector2 position) { Position = position; }

}  // namespace game
