#include "objects/structures/PhasingBlock.h"

#include "level/KindNames.h"

namespace game {

PhasingBlock::PhasingBlock(fw::Vector2 position) {
    Kind = kind::KindBreakableObject;
    Position = position;
}

}  // namespace game
