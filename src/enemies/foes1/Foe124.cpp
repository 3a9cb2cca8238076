#include "enemies/foes1/Foe124.h"

#include "level/KindNames.h"
#include "shell/AssetNames.h"

namespace game {

namespace {

constexpr int kG124FirstFragment = 390;
constexpr int kG124Fragments = 10;

// Twice the pace, through the foe walls.
const HoveringGunner::Traits kG124Traits{Foe124::ContactDamage, Foe124::ShotDamage, 2.0f, false};

}  // namespace

Foe124::Foe124(fw::Vector2 position) : Foe124(position, kind::KindFoe124, kG124Traits) {}

Foe124::Foe124(fw::Vector2 position, const char* kindName, Traits traits) : HoveringGunner(position, kindName, traits) {
    Health = StartHealthLarge;
    Persist = false;
    Texture = LoadSheet(asset::AssetFoe124Sheet);
    MuzzleTexture = LoadSheet(asset::AssetFoe124Muzzle);
    ThrusterTexture = LoadSheet(asset::AssetFoe124Thruster);
}

void Foe124::Die() {
    if (!BeginGunnerDeath()) return;
    for (int k = 0; k < kG124Fragments; ++k) AddThrownFragment(kG124FirstFragment + k, Position, -50, -30);
}

}  // namespace game
