// The triple-shot gun's horizontal shot (see TripleShot), drawn as three fading copies.
#pragma once

#include "combat/TripleShot.h"

namespace game {

class TripleShotSide : public TripleShot {
public:
    static constexpr int CatchHalf = 6;  // its catch box against the player
    static constexpr int Copies = 3;

    TripleShotSide(fw::Vector2 position, fw::Vector2 velocity)
        : TripleShot(position, velocity, true, CatchHalf, Copies) {}
};

}  // namespace game
