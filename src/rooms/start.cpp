// The caves a new game starts in: the first character waits only for a new game.
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/features/TalkingNpc.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"
#include "shell/StoryBeat.h"

namespace game::rooms::start {

void Setup(Level& level, ProgressRecord& p, int) {
    if (!MainGame::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    if (p.StoryProgress != StoryBeat::NewGame) Remove(level, levelquery::First<TalkingNpc>(level));
}

}  // namespace game::rooms::start
