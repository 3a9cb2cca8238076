#include "objects/structures/BeamEmitter.h"

#include "level/KindNames.h"

namespace game {

BeamEmitter::BeamEmitter(fw::Vector2 position) {
    Kind = kind::KindLargeInteractiveObjectB;
    Position = position;
    Start = position;
}

// A rectangle path starts at its top-left corner.
void BeamEmitter::FinishReading(Level&, LevelFileContext&) {
    if (Mode == 2 || Mode == 3)
        Position = fw::Vector2(Start.X - static_cast<float>(RangeX), Start.Y - static_cast<float>(Range));
}

}  // namespace game
