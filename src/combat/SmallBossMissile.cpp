#include "combat/SmallBossMissile.h"

namespace game {

namespace {
constexpr float HeadingRight = 90.0f;  // degrees
}  // namespace

SmallBossMissile::SmallBossMissile(fw::Vector2 position, fw::Vector2 velocity)
    : ChasingBossMissile(position, velocity, HeadingRight, Which::Small) {
    Damage = DefaultDamage;
}

}  // namespace game
