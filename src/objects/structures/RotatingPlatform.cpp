#include "objects/structures/RotatingPlatform.h"

#include "level/KindNames.h"

namespace game {

RotatingPlatform::RotatingPlatform(fw::Vector2 position) {
    Kind = kind::KindRotatingPlatform;
    Position = position;
    Centre = position;
}

}  // namespace game
