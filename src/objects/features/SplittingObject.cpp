#include "objects/features/SplittingObject.h"

#include "level/KindNames.h"

namespace game {

SplittingObject::SplittingObject(fw::Vector2 position) {
    Kind = kind::KindSplittingObject;
    Position = position;
    Size = fw::Vector2(128.0f, 16.0f);
    Depth = 80.0f;
    Target = position;
}

}  // namespace game
