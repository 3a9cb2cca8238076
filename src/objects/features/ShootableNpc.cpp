#include "objects/features/ShootableNpc.h"

#include "level/KindNames.h"

namespace game {

ShootableNpc::ShootableNpc(fw::Vector2 position) {
    Kind = kind::KindShootableNpc;
    Position = position;
    Waypoints = {position, position, position};
    Target = position;
}

// It starts where it was placed.
void ShootableNpc::FinishReading(Level&, LevelFileContext&) { Target = Position; }

}  // namespace game
