// The sky dock: its hoppers hop to the left, whichever way they face.
#include "enemies/contact/SwarmHopper.h"
#include "level/Level.h"
#include "rooms/Room.h"

namespace game::rooms::sky_dock {

void Setup(Level& level, ProgressRecord&, int) { level.GiveRoomRules<SwarmHopper::Rules>().HopsDriftLeft = true; }

}  // namespace game::rooms::sky_dock
