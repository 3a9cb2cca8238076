#include "objects/features/DeadlyPool.h"

#include "combat/Projectile.h"
#include "level/KindNames.h"

namespace game {

DeadlyPool::DeadlyPool(fw::Vector2 position) {
    Kind = kind::KindTouchRewardObject;
    Position = position;
}

ShotScan DeadlyPool::ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) {
    if (shotBox.Intersects(ContactBox())) shot.Alive = false;
    return ShotScan::Continue;
}

}  // namespace game
