// A box that releases particles in bursts.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ParticleEmitter : public LevelObject {
public:
    ParticleEmitter(fw::Vector2 position, fw::Vector2 size);

    int Rate = 1;          // bursts per second, 0 off
    int Count = 1;         // items per burst
    int ParticleRate = 1;  // handed to each item
    int Mode = 3;          // what a burst releases, 0..4
};

}  // namespace game
