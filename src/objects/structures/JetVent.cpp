#include "objects/structures/JetVent.h"

#include "level/KindNames.h"

namespace game {

JetVent::JetVent(fw::Vector2 position) {
    Kind = kind::KindKeyProximityObject;
    Position = position;
}

}  // namespace game
