/*
 * Configures ChasingBossMissile with a fixed starting heading and the Small choice, then sets its
 * own damage after the base constructor.
 */
#include "combat/SmallBossMissile.h"

namespace game {

namespace {
namespace smallbossmissile {
constexpr float HeadingRight = 90.0f;  // degrees
}  // namespace smallbossmissile
}  // namespace

SmallBossMissile::SmallBossMissile(fw::Vector2 position, fw::Vector2 velocity)
    : ChasingBossMissile(position, velocity, smallbossmissile::HeadingRight, Which::Small) {
    Damage = DefaultDamage;
}

}  // namespace game
