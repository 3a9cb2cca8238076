// The sky mast: its hoppers are drawn mirrored whichever way they face.
#include "enemies/contact/SwarmHopper.h"
#include "level/Level.h"
#include "rooms/Room.h"

namespace game::rooms::sky_mast {

void Setup(Level& level, ProgressRecord&, int) { level.GiveRoomRules<SwarmHopper::Rules>().AlwaysMirrored = true; }

}  // namespace game::rooms::sky_mast
