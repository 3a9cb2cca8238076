/*
 * Builds a hovering gunner through two constructors: the public one hands its own name and traits
 * to the second, which Foe152 also calls, so both kinds share the health and sheets set there.
 */
#include "enemies/foes1/Foe124.h"

#include "level/KindNames.h"
#include "shell/AssetNames.h"

namespace game {

namespace Foe124File {
namespace {

constexpr int kFirstFragment = 390;
constexpr int kFragments = 10;

// Twice the pace, through the foe walls.
const HoveringGunner::Traits kTraits{Foe124::ContactDamage, Foe124::ShotDamage, 2.0f, false};

}  // namespace
}  // namespace Foe124File

Foe124::Foe124(fw::Vector2 position) : Foe124(position, kind::KindFoe124, Foe124File::kTraits) {}

Foe124::Foe124(fw::Vector2 position, const char* kindName, Traits traits) : HoveringGunner(position, kindName, traits) {
    Health = StartHealthLarge;
    Persist = false;
    Texture = LoadSheet(asset::AssetFoe124Sheet);
    MuzzleTexture = LoadSheet(asset::AssetFoe124Muzzle);
    ThrusterTexture = LoadSheet(asset::AssetFoe124Thruster);
}

// Fragments 390 to 399 are thrown only if BeginGunnerDeath returns true.
void Foe124::Die() {
    if (!BeginGunnerDeath()) return;
    for (int k = 0; k < Foe124File::kFragments; ++k)
        AddThrownFragment(Foe124File::kFirstFragment + k, Position, -50, -30);
}

}  // namespace game
