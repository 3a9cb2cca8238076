// A vehicle the player can ride.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class RideableVehicle : public LevelObject {
public:
    explicit RideableVehicle(fw::Vector2 position);

    // Takes the rider's hit: the knock-back, and once the health is gone the wreck, which throws
    // the player off.
    bool TakeRiderHit(fw::Vector2 knock, int vehicleHealth) override;

    int State = 0;          // 3: carried into a level with the player in it
    bool Riding = false;    // the player sits in it
    int Facing = -1;        // 1 faces right
    int Health = 500;       // copied from the player's vehicle health when it is wrecked
    fw::Vector2 Knockback;  // velocity of a hit, world units per frame

    // The second run of the boarding and leaving animation: a wrecked vehicle throws the player off.
    static constexpr int StateBoarding = 1;
    // The frame of that animation a wreck starts at.
    static constexpr int WreckFrame = 10;
};

}  // namespace game
