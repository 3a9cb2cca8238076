#include "objects/structures/ArenaGate.h"

#include "level/KindNames.h"

namespace game {

ArenaGate::ArenaGate(fw::Vector2 position) {
    Kind = kind::KindKeyProximityTall;
    Position = position;
    Size = fw::Vector2(176.0f, 400.0f);
}

}  // namespace game
