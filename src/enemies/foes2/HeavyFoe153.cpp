/*
 * Configures the shared HeavyGunner for this foe: the constructor hands it a kind name, a sheet, a
 * shell speed limit of 13 and the fragment table, and MakeShell supplies the projectile.
 */
#include "enemies/foes2/HeavyFoe153.h"

#include "combat/FoeShot34.h"
#include "level/KindNames.h"
#include "shell/AssetNames.h"

namespace game {

namespace HeavyFoe153File {
namespace {

// Three heavy plates, then ten small parts; three of them are thrown twice.
constexpr HeavyGunner::Fragment kFragments[] = {
    {380, 64, 64, true},  {381, 48, 48, true},  {382, 48, 48, true},  {383, 48, 36, false}, {384, 48, 48, false},
    {385, 32, 32, false}, {386, 32, 32, false}, {386, 32, 32, false}, {387, 32, 32, false}, {387, 32, 32, false},
    {388, 32, 32, false}, {388, 32, 32, false}, {389, 32, 32, false},
};

}  // namespace
}  // namespace HeavyFoe153File

// The fragment table has static storage, so it outlives every foe whether Traits copies it or only
// points to it.
HeavyFoe153::HeavyFoe153(fw::Vector2 position)
    : HeavyGunner(position, kind::KindHeavyFoe153, asset::AssetHeavyFoe153Sheet,
                  Traits{ShellSpeedLimit, HeavyFoe153File::kFragments}) {}

std::shared_ptr<Projectile> HeavyFoe153::MakeShell(fw::Vector2 at, fw::Vector2 velocity) const {
    return std::make_shared<FoeShot34>(at, velocity);
}

}  // namespace game
