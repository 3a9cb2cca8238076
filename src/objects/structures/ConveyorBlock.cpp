#include "objects/structures/ConveyorBlock.h"

#include "level/KindNames.h"

namespace game {

ConveyorBlock::ConveyorBlock(bool flipped, fw::Vector2 position, fw::Vector2 velocity, fw::Vector2 size)
    : Flipped(flipped) {
    Kind = kind::KindMovingPlatform;
    Position = position;
    Parameter = velocity;
    Size = size;
}

}  // namespace game
