#include "objects/structures/TimedInteractiveObject.h"

#include "level/KindNames.h"

namespace game {

TimedInteractiveObject::TimedInteractiveObject(int orientation, fw::Vector2 position) : Orientation(orientation) {
    Kind = kind::KindTimedInteractiveObject;
    Position = position;
}

}  // namespace game
