#include "objects/structures/OscillatingPlatform.h"

#include "level/KindNames.h"

namespace game {

OscillatingPlatform::OscillatingPlatform(fw::Vector2 pointA, fw::Vector2 pointB, int segments)
    : PointA(pointA), PointB(pointB) {
    Kind = kind::KindOscillatingPlatform;
    Position = pointA;
    Size = fw::Vector2(static_cast<float>(segments) * 64.0f, 32.0f);
    Depth = 40.0f;
}

}  // namespace game
