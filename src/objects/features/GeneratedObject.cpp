#include "objects/features/GeneratedObject.h"

#include "level/KindNames.h"

namespace game {

GeneratedObject::GeneratedObject(fw::Vector2 position) {
    Kind = kind::KindGeneratedObject;
    Position = position;
}

}  // namespace game
