#include "objects/features/ShieldStation.h"

#include "level/KindNames.h"

namespace game {

ShieldStation::ShieldStation(fw::Vector2 position) {
    Kind = kind::KindPlayerWatcher;
    Position = position;
}

}  // namespace game
