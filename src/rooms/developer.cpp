// The developer copy of the camp: it has no way back, so its warp station does nothing.
#include "level/Level.h"
#include "objects/features/WarpStation.h"
#include "rooms/Room.h"

namespace game::rooms::developer {

void Setup(Level& level, ProgressRecord&, int) { level.GiveRoomRules<WarpStation::Rules>().OutOfService = true; }

}  // namespace game::rooms::developer
