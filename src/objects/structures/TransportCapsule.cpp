#include "objects/structures/TransportCapsule.h"

#include "level/KindNames.h"

namespace game {

TransportCapsule::TransportCapsule(fw::Vector2 position) {
    Kind = kind::KindLiftPlatform;
    Position = position;
}

}  // namespace game
