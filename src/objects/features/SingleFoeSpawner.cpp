#include "objects/features/SingleFoeSpawner.h"

#include "level/KindNames.h"

namespace game {

SingleFoeSpawner::SingleFoeSpawner(fw::Vector2 position) {
    Kind = kind::KindSingleFoeSpawner;
    Position = position;
}

}  // namespace game
