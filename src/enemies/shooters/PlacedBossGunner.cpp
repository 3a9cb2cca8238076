#include "enemies/shooters/PlacedBossGunner.h"

#include "names/KindNames.h"

namespace game {

namespace {

// The boss's gunner's pace and shots; the foe walls are solid to it.
const HoveringGunner::Traits PlacedGunnerTraits{PlacedBossGunner::ContactDamage, BossGunner::ShotDamage, 2.0f, true};

}  // namespace

PlacedBossGunner::PlacedBossGunner(fw::Vector2 position)
    : BossGunner(position, kind::KindPlacedBossGunner, PlacedGunnerTraits) {
    Persist = true;
}

}  // namespace game
