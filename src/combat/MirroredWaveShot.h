// The wave shot's mirror image: the same flight on a wave turned upside down about the firing
// height, so that two shots fired in turn weave in opposite senses.
#pragma once

#include "combat/WaveShot.h"

namespace game {

class MirroredWaveShot : public WaveShot {
public:
    MirroredWaveShot(fw::Vector2 position, int direction);

protected:
    float Wave(float u) const override;
};

}  // namespace game
