#include "enemies/foes2/Foe152.h"

#include "level/KindNames.h"

namespace game {

namespace {

// The boss's gunner's pace and shots; the foe walls are solid to it.
const HoveringGunner::Traits kG152Traits{Foe152::ContactDamage, Foe124::ShotDamage, 2.0f, true};

}  // namespace

Foe152::Foe152(fw::Vector2 position) : Foe124(position, kind::KindFoe152, kG152Traits) { Persist = true; }

}  // namespace game
