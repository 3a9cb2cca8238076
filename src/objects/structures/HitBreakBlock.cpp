#include "objects/structures/HitBreakBlock.h"

#include "level/KindNames.h"

namespace game {

HitBreakBlock::HitBreakBlock(fw::Vector2 position) {
    Kind = kind::KindHitBreakBlock;
    Position = position;
}

}  // namespace game
