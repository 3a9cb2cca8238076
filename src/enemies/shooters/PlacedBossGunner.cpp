#include "enemies/shooters/PlacedBossGunner.h"

#include "level/KindNames.h"

namespace game {

namespace PlacedBossGunnerFile {
namespace {

// The boss's gunner's pace and shots; the foe walls are solid to it.
const HoveringGunner::Traits kPlacedGunnerTraits{PlacedBossGunner::ContactDamage, BossGunner::ShotDamage, 2.0f, true};

}  // namespace
}  // namespace PlacedBossGunnerFile

PlacedBossGunner::PlacedBossGunner(fw::Vector2 position)
    : BossGunner(position, kind::KindPlacedBossGunner, PlacedBossGunnerFile::kPlacedGunnerTraits) {
    Persist = true;
}

}  // namespace game
