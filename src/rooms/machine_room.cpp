// The demo's machine room: its arena floor gets the gate boss arena's two gates, as the arena stands after
// its fight.
#include "objects/structures/ArenaGate.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"

namespace game::rooms::machine_room {

void Setup(Level& level, ProgressRecord&, int) { AddArenaGates(level); }

}  // namespace game::rooms::machine_room
