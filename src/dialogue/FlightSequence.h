// The full-screen flight sequence between two parts of the world.
#pragma once

namespace game {

class FlightSequence {
public:
    FlightSequence() = default;

    // Back to the state of a new sequence.
    void Reset();

    // The sequence plays while set (its caller sets it).
    bool IsActive = false;
};

}  // namespace game
