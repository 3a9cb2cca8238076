#include "objects/structures/PickupBlock.h"

#include "level/KindNames.h"

namespace game {

PickupBlock::PickupBlock(fw::Vector2 position) {
    Kind = kind::KindCrumblingBlock;
    Position = position;
}

}  // namespace game
