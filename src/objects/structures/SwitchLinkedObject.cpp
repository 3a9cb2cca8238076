#include "objects/structures/SwitchLinkedObject.h"

#include "level/KindNames.h"

namespace game {

SwitchLinkedObject::SwitchLinkedObject(fw::Vector2 position) {
    Kind = kind::KindSwitchLinkedObject;
    Position = position;
}

}  // namespace game
