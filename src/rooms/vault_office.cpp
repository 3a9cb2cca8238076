// The vault office: its characters speak up until their talk has been heard.
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"

namespace game::rooms::vault_office {

void Setup(Level& level, ProgressRecord& p, int) {
    if (!p.StoryFlag8) ProximityForAll(level, 660);
}

}  // namespace game::rooms::vault_office
