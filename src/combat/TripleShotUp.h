// The triple-shot gun's vertical shot (see TripleShot), drawn as one copy.
#pragma once

#include "combat/TripleShot.h"

namespace game {

class TripleShotUp : public TripleShot {
public:
    static constexpr int CatchHalf = 8;  // its catch box against the player
    static constexpr int Copies = 1;

    TripleShotUp(fw::Vector2 position, fw::Vector2 velocity)
        : TripleShot(position, velocity, false, CatchHalf, Copies) {}
};

}  // namespace game
