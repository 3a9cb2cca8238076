#include "objects/structures/FerryPlatform.h"

#include "level/KindNames.h"

namespace game {

FerryPlatform::FerryPlatform(fw::Vector2 pointA, fw::Vector2 pointB, int segments) : PointA(pointA), PointB(pointB) {
    Kind = kind::KindFerryPlatformStored;
    Position = pointA;
    Size = fw::Vector2(static_cast<float>(segments) * 64.0f, 32.0f);
    Depth = 40.0f;
}

}  // namespace game
