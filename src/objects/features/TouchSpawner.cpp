#include "objects/features/TouchSpawner.h"

#include "level/KindNames.h"

namespace game {

TouchSpawner::TouchSpawner(fw::Vector2 position) {
    Kind = kind::KindTouchSpawner;
    Position = position;
}

}  // namespace game
