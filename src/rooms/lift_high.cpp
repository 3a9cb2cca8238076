// The raised lift room: its beam emitters stand at the high end of their path.
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/structures/BeamEmitter.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"

namespace game::rooms::lift_high {

void Setup(Level& level, ProgressRecord&, int) {
    levelquery::ForEvery<BeamEmitter>(level,
                                      [](BeamEmitter& b) { b.Position.Y = b.Start.Y - static_cast<float>(b.Range); });
}

}  // namespace game::rooms::lift_high
