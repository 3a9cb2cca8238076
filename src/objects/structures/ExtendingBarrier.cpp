#include "objects/structures/ExtendingBarrier.h"

#include "level/KindNames.h"

namespace game {

ExtendingBarrier::ExtendingBarrier(int channel, int orientation, fw::Vector2 position)
    : Channel(channel), Orientation(orientation) {
    Kind = kind::KindExtendingBarrier;
    Position = position;
}

}  // namespace game
