#include "objects/features/FoeSpawner.h"

#include "level/KindNames.h"

namespace game {

FoeSpawner::FoeSpawner(fw::Vector2 position) {
    Kind = kind::KindFoeSpawner;
    Position = position;
}

}  // namespace game
