// The vault office: its characters speak up until their talk has been heard; its hoppers wait.
#include "enemies/contact/SwarmHopper.h"
#include "level/Level.h"
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"

namespace game::rooms::vault_office {

void Setup(Level& level, ProgressRecord& p, int) {
    // Its hoppers wait on the ground until the player has climbed above them.
    level.GiveRoomRules<SwarmHopper::Rules>().WaitsForTheClimb = true;
    if (!p.StoryFlag8) ProximityForAll(level, 660);
}

}  // namespace game::rooms::vault_office
