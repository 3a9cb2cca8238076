#include "objects/features/Dropper.h"

#include <memory>
#include <string>

#include "level/KindNames.h"
#include "level/Level.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "objects/features/DroppedObject.h"

namespace game {

Dropper::Dropper(fw::Vector2 position) {
    Kind = kind::KindDropper;
    Position = position;
}

void Dropper::FinishReading(Level& level, LevelFileContext& context) {
    const float fallSpeed = Parameter.Y;
    float spacing = static_cast<float>(Period);
    if (fallSpeed == 2.5f) spacing *= 0.9f;
    if (fallSpeed == 2.0f) spacing *= 0.8f;
    if (fallSpeed == 1.5f) spacing *= 0.7f;
    if (fallSpeed == 1.0f) spacing *= 0.6f;
    if (fallSpeed == 3.5f) spacing *= 1.1f;
    const long long step = static_cast<long long>(spacing) * 64;
    const float height = Size.Y;
    if (step <= 0) {
        if (height > 0.0f) {
            context.BeginProperty(key::KeyDropperInterval, std::to_string(Period));
            context.Warn("the drop spacing rounds to 0; no column of falling objects is placed");
            context.EndProperty();
        }
        return;
    }
    int placed = 0;
    for (long long offset = step; height > static_cast<float>(offset); offset += step) {
        if (placed == MaxDroppedObjects) {
            context.Warn("the column would hold more than " + std::to_string(placed) +
                         " falling objects; the rest are left out");
            return;
        }
        fw::Vector2 start =
            fallSpeed > 0.0f ? Position - fw::Vector2(40.0f, 0.0f) : Position + fw::Vector2(-40.0f, height);
        auto dropped = std::make_shared<DroppedObject>(start, static_cast<int>(height), fallSpeed, Depth);
        dropped->Position.Y += fallSpeed > 0.0f ? static_cast<float>(offset) : -static_cast<float>(offset);
        level.Objects.push_back(dropped);
        ++placed;
    }
}

}  // namespace game
