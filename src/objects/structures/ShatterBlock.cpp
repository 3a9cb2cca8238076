#include "objects/structures/ShatterBlock.h"

#include "level/KindNames.h"

namespace game {

ShatterBlock::ShatterBlock(fw::Vector2 position) {
    Kind = kind::KindShatterBlock;
    Position = position;
}

}  // namespace game
