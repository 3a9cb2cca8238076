#include "objects/structures/Checkpoint.h"

#include "level/KindNames.h"

namespace game {

Checkpoint::Checkpoint(fw::Vector2 position) {
    Kind = kind::KindSwingingCheckpoint;
    Position = position;
}

}  // namespace game
