#include "combat/SmallBossMissile.h"

namespace game {

namespace {
constexpr float kHeadingRight = 90.0f;  // degrees
}  // namespace

SmallBossMissile::SmallBossMissile(fw::Vector2 position, fw::Vector2 velocity)
    : ChasingBossMissile(position, velocity, kHeadingRight, Which::Small) {
    Damage = DefaultDamage;
}

}  // namespace game
