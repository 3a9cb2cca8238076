#include "objects/structures/CameraZone.h"

#include "level/KindNames.h"

namespace game {

CameraZone::CameraZone(fw::Vector2 position) {
    Kind = kind::KindCameraZone;
    Position = position;
    Anchor = position;
}

}  // namespace game
