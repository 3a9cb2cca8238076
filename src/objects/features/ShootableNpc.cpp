#include "objects/features/ShootableNpc.h"

#include "level/KindNames.h"

namespace game {

ShootableNpc::ShootableNpc(fw::Vector2 position) {
    Kind = kind::KindShootableNpc;
    Position = position;
    Waypoints = {position, position, position};
    Target = position;
}

}  // namespace game
