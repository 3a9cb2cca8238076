#include "objects/structures/Shutter.h"

#include "level/KindNames.h"

namespace game {

Shutter::Shutter(fw::Vector2 position) {
    Kind = kind::KindShutter;
    Position = position;
}

}  // namespace game
