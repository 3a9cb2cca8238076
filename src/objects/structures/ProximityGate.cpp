#include "objects/structures/ProximityGate.h"

#include "level/KindNames.h"

namespace game {

ProximityGate::ProximityGate(fw::Vector2 position) {
    Kind = kind::KindProximityGate;
    Position = position;
}

}  // namespace game
