#include "objects/features/RideableVehicle.h"

#include "level/KindNames.h"

namespace game {

RideableVehicle::RideableVehicle(fw::Vector2 position) {
    Kind = kind::KindRideableVehicle;
    Position = position;
}

bool RideableVehicle::TakeRiderHit(fw::Vector2 knock, int vehicleHealth) {
    Knockback = knock;
    if (vehicleHealth < 1) {
        Riding = false;
        State = StateBoarding;
        Frame = WreckFrame;
        FrameTimer = 0.0f;
        Parameter.X = 0.0f;
        Health = vehicleHealth;
    }
    return true;
}

}  // namespace game
