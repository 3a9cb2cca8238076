#include "objects/structures/ArrowBlock.h"

#include "level/KindNames.h"

namespace game {

ArrowBlock::ArrowBlock(fw::Vector2 position) {
    Kind = kind::KindLargeInteractiveObject;
    Position = position;
    Home = position;
}

}  // namespace game
