#include "enemies/shooters/PlacedBossGunner.h"

#include "names/KindNames.h"

namespace game {

namespace {
namespace placedbossgunner {

// The boss's gunner's pace and shots; the foe walls are solid to it.
const HoveringGunner::Traits Traits{PlacedBossGunner::ContactDamage, BossGunner::ShotDamage, 2.0f, true};

}  // namespace placedbossgunner
}  // namespace

PlacedBossGunner::PlacedBossGunner(fw::Vector2 position)
    : BossGunner(position, kind::KindPlacedBossGunner, placedbossgunner::Traits) {
    Persist = true;
}

}  // namespace game
