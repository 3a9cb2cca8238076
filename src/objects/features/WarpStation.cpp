#include "objects/features/WarpStation.h"

#include "level/KindNames.h"

namespace game {

WarpStation::WarpStation(fw::Vector2 position) {
    Kind = kind::KindWarpStation;
    Position = position;
}

}  // namespace game
