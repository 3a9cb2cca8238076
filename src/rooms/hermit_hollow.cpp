// The hermit's hollow: the hermit waits by her fire from the elder's errand until the story sends the player
// on through the detour; her talk marks the way to her room, the story's first step that a save keeps. At
// any other story she is not there.
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/StoryBeat.h"
#include "objects/features/TalkingNpc.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryTriggers.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"

namespace game::rooms::hermit_hollow {

void Setup(Level& level, ProgressRecord& p, int) {
    if (p.StoryProgress < StoryBeat::SentToTheTerminal || p.StoryProgress > StoryBeat::SentToTheHermit)
        levelquery::RemoveEvery<TalkingNpc>(
            level, [](const TalkingNpc& n) { return n.ScriptIds[0] == story::trigger::HermitGrottoScript; });
}

}  // namespace game::rooms::hermit_hollow
