#include "objects/structures/DirectedJetVent.h"

#include "level/KindNames.h"

namespace game {

DirectedJetVent::DirectedJetVent(fw::Vector2 position) {
    Kind = kind::KindKeyProximityObjectLarge;
    Position = position;
}

}  // namespace game
