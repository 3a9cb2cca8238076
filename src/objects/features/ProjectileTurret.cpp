#include "objects/features/ProjectileTurret.h"

#include "level/KindNames.h"

namespace game {

ProjectileTurret::ProjectileTurret(fw::Vector2 position) {
    Kind = kind::KindProjectileTurret;
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
}

}  // namespace game
