#include "objects/structures/ProjectileDeflector.h"

#include "level/KindNames.h"

namespace game {

ProjectileDeflector::ProjectileDeflector(fw::Vector2 position) {
    Kind = kind::KindProjectileDeflector;
    Position = position;
}

ShotScan ProjectileDeflector::ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) {
    if (!shotBox.Intersects(ContactBox())) return ShotScan::Continue;
    OnShot(shot);
    return ShotScan::Stop;
}

}  // namespace game
