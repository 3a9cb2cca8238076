#include "objects/structures/InvisibleFloorStrip.h"

#include "level/KindNames.h"

namespace game {

InvisibleFloorStrip::InvisibleFloorStrip(fw::Vector2 position, fw::Vector2 size) {
    Kind = kind::KindBreakableBlock;
    Position = position;
    Size = size;
}

}  // namespace game
