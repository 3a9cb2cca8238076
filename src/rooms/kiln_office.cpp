// The kiln office: its characters speak up until their talk has been heard.
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"

namespace game::rooms::kiln_office {

void Setup(Level& level, ProgressRecord& p, int) {
    if (!p.StoryFlag9) ProximityForAll(level, 771);
}

}  // namespace game::rooms::kiln_office
