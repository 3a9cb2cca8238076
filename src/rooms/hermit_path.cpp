// The hermit's path: walking it is remembered.
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"

namespace game::rooms::hermit_path {

void Setup(Level&, ProgressRecord& p, int) { p.StoryFlag2 = true; }

}  // namespace game::rooms::hermit_path
