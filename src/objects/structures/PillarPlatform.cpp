#include "objects/structures/PillarPlatform.h"

#include "level/KindNames.h"

namespace game {

PillarPlatform::PillarPlatform(fw::Vector2 position, int column) {
    Kind = kind::KindTouchMarker;
    Position = position;
    Size = fw::Vector2(128.0f, 16.0f);
    Home = position;
    Column = column;
}

}  // namespace game
