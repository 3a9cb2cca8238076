// The second warp station's room: its station unlocks its destination once it comes near the view,
// up or down.
#include "level/Level.h"
#include "objects/features/WarpStation.h"
#include "rooms/Room.h"

namespace game::rooms::warp_2 {

void Setup(Level& level, ProgressRecord&, int) {
    level.GiveRoomRules<WarpStation::Rules>().UnlocksItself = WarpStation::NearUnlock;
}

}  // namespace game::rooms::warp_2
