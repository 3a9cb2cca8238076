// The hermit's cave: he is gone once the player has walked his path.
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/features/ScriptedNpc.h"
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"

namespace game::rooms::hermit_cave {

void Setup(Level& level, ProgressRecord& p, int) {
    if (p.StoryFlag2) Remove(level, levelquery::First<ScriptedNpc>(level));
}

}  // namespace game::rooms::hermit_cave
