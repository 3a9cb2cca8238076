#include "objects/features/FoeWaveSpawner.h"

#include "level/KindNames.h"

namespace game {

FoeWaveSpawner::FoeWaveSpawner(fw::Vector2 position) {
    Kind = kind::KindFoeWaveSpawner;
    Position = position;
}

}  // namespace game
