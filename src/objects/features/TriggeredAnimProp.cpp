#include "objects/features/TriggeredAnimProp.h"

#include "level/KindNames.h"

namespace game {

TriggeredAnimProp::TriggeredAnimProp(fw::Vector2 position) {
    Kind = kind::KindTriggeredAnimProp;
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = 82.85f;
}

}  // namespace game
