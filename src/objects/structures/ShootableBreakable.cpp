#include "objects/structures/ShootableBreakable.h"

#include "level/KindNames.h"

namespace game {

ShootableBreakable::ShootableBreakable(fw::Vector2 position) {
    Kind = kind::KindShootableBreakable;
    Position = position;
}

ShotScan ShootableBreakable::ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) {
    if (!shotBox.Intersects(ContactBox())) return ShotScan::Continue;
    OnShot(shot);
    return ShotScan::Stop;
}

}  // namespace game
