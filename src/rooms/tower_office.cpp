// The tower office: its characters speak up until their talk has been heard.
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"

namespace game::rooms::tower_office {

void Setup(Level& level, ProgressRecord& p, int) {
    if (!p.StoryFlag7) ProximityForAll(level, 655);
}

}  // namespace game::rooms::tower_office
