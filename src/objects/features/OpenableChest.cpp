#include "objects/features/OpenableChest.h"

#include "level/KindNames.h"

namespace game {

OpenableChest::OpenableChest(fw::Vector2 position) {
    Kind = kind::KindOpenableChest;
    Position = position;
}

}  // namespace game
