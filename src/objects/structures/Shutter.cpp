#include "objects/structures/Shutter.h"

#include "level/KindNames.h"

namespace game {

Shutter::Shutter(fw::Vector2 position) {
    Kind = kind::KindShutter;
    Position = position;
}

// The closed frame follows its height.
void Shutter::FinishReading(Level&, LevelFileContext&) { Frame = Size.Y == 192.0f ? 9 : (Size.Y == 256.0f ? 11 : 13); }

}  // namespace game
