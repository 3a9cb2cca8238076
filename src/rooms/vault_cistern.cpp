// The vault cistern: its hoppers wait on the ground until the player has climbed above them.
#include "enemies/contact/SwarmHopper.h"
#include "level/Level.h"
#include "rooms/Room.h"

namespace game::rooms::vault_cistern {

void Setup(Level& level, ProgressRecord&, int) { level.GiveRoomRules<SwarmHopper::Rules>().WaitsForTheClimb = true; }

}  // namespace game::rooms::vault_cistern
