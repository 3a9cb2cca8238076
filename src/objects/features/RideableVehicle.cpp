#include "objects/features/RideableVehicle.h"

#include "level/KindNames.h"

namespace game {

RideableVehicle::RideableVehicle(fw::Vector2 position) {
    Kind = kind::KindRideableVehicle;
    Position = position;
}

}  // namespace game
