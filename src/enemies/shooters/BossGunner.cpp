/*
 * Sets up and breaks apart a gunner whose behaviour comes from HoveringGunner; numbers, sheets and
 * death pieces are its own.
 */
#include "enemies/shooters/BossGunner.h"

#include "names/AssetNames.h"
#include "names/KindNames.h"

namespace game {

namespace {

// Twice the pace, through the foe walls.
namespace bossgunner {
const HoveringGunner::Traits Traits{BossGunner::ContactDamage, BossGunner::ShotDamage, 2.0f, false};
}  // namespace bossgunner

}  // namespace

BossGunner::BossGunner(fw::Vector2 position) : BossGunner(position, kind::KindBossGunner, bossgunner::Traits) {}

// The base constructor runs first, so the health and body sheet assigned here replace whatever it
// set; a kind built on this one can replace them again in the same way.
BossGunner::BossGunner(fw::Vector2 position, const char* kindName, Traits traits)
    : HoveringGunner(position, kindName, traits) {
    Health = StartHealthLarge;
    Persist = false;
    Texture = LoadSheet(asset::AssetBossGunnerSheet);
    MuzzleTexture = LoadSheet(asset::AssetBossGunnerMuzzle);
    ThrusterTexture = LoadSheet(asset::AssetBossGunnerThruster);
}

void BossGunner::Die() {
    if (!BeginGunnerDeath()) return;
    for (int k = 0; k < FragmentCount; ++k) AddThrownFragment(FirstFragment + k, Position, -50, -30);
}

}  // namespace game
