#include "enemies/foes2/Foe152.h"

#include "level/KindNames.h"

namespace game {

namespace Foe152File {
namespace {

// The boss's gunner's pace and shots; the foe walls are solid to it.
const HoveringGunner::Traits kTraits{Foe152::ContactDamage, Foe124::ShotDamage, 2.0f, true};

}  // namespace
}  // namespace Foe152File

Foe152::Foe152(fw::Vector2 position) : Foe124(position, kind::KindFoe152, Foe152File::kTraits) { Persist = true; }

}  // namespace game
