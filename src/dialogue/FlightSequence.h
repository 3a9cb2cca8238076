// The full-screen flight sequence between two parts of the world.
#pragma once

#include "fw/GameTime.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class FlightSequence {
public:
    FlightSequence() = default;

    // Back to the state of a new sequence.
    void Reset();
    // One frame of the sequence. Until the flight itself is written, the sequence ends at once so
    // that play goes on.
    void Update(const fw::GameTime& gameTime);
    // Draws the sequence with its own batch, over everything else.
    void Draw(fw::SpriteBatch& batch);

    // The sequence plays while set (its caller sets it).
    bool IsActive = false;
};

}  // namespace game
