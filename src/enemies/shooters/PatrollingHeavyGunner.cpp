/*
 * Fills in what sets this gunner apart from its HeavyGunner base: its kind name, sheet, shell
 * speed limit of 13, death pieces and the shell it throws.
 */
#include "enemies/shooters/PatrollingHeavyGunner.h"

#include "combat/DrippingBomb.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"

namespace game {

namespace {
namespace patrollingheavy {

// Three heavy plates, then ten small parts; three of them are thrown twice.
constexpr HeavyGunner::Fragment Pieces[] = {
    {380, 64, 64, true},  {381, 48, 48, true},  {382, 48, 48, true},  {383, 48, 36, false}, {384, 48, 48, false},
    {385, 32, 32, false}, {386, 32, 32, false}, {386, 32, 32, false}, {387, 32, 32, false}, {387, 32, 32, false},
    {388, 32, 32, false}, {388, 32, 32, false}, {389, 32, 32, false},
};

}  // namespace patrollingheavy
}  // namespace

PatrollingHeavyGunner::PatrollingHeavyGunner(fw::Vector2 position)
    : HeavyGunner(position, kind::KindPatrollingHeavyGunner, asset::AssetPatrollingHeavyGunnerSheet,
                  Traits{ShellSpeedLimit, patrollingheavy::Pieces}) {}

// The shell is only built and returned here, not added to GameState::Projectiles, so putting it
// into play stays with the caller.
std::shared_ptr<Projectile> PatrollingHeavyGunner::MakeShell(fw::Vector2 at, fw::Vector2 velocity) const {
    return std::make_shared<DrippingBomb>(at, velocity);
}

}  // namespace game
