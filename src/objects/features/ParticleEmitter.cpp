#include "objects/features/ParticleEmitter.h"

#include "level/KindNames.h"

namespace game {

ParticleEmitter::ParticleEmitter(fw::Vector2 position, fw::Vector2 size) {
    Kind = kind::KindParticleEmitter;
    Position = position;
    Size = size;
    Depth = 40.0f;
}

}  // namespace game
