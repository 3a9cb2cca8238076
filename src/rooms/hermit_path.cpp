// The hermit's path: walking it is remembered.
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shell/ProgressRecord.h"

namespace game::rooms::hermit_path {

void Setup(Level&, ProgressRecord& p, int) { p.StoryFlag2 = true; }

}  // namespace game::rooms::hermit_path
