// The workshop: its character waits only while the story sends the player there.
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/features/SimpleNpc.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"
#include "shell/StoryBeat.h"

namespace game::rooms::workshop {

void Setup(Level& level, ProgressRecord& p, int) {
    if (!MainGame::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    if (p.StoryProgress != StoryBeat::SentToTheWorkshop) Remove(level, levelquery::First<SimpleNpc>(level));
}

}  // namespace game::rooms::workshop
