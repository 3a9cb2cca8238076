#include "objects/structures/ProjectileDeflector.h"

#include "level/KindNames.h"

namespace game {

ProjectileDeflector::ProjectileDeflector(fw::Vector2 position) {
    Kind = kind::KindProjectileDeflector;
    Position = position;
}

}  // namespace game
