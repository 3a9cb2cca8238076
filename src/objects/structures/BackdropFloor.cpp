#include "objects/structures/BackdropFloor.h"

#include "level/KindNames.h"

namespace game {

BackdropFloor::BackdropFloor(fw::Vector2 position) {
    Kind = kind::KindBackdropFloor;
    Position = position;
    Size = fw::Vector2(1280.0f, 720.0f);
    Depth = 50.0f;
}

}  // namespace game
