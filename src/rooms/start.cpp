// The caves a new game starts in: the first character waits only for a new game.
#include "dialogue/DialogueScripts.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/StoryBeat.h"
#include "objects/features/TalkingNpc.h"
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::start {

void Setup(Level& level, ProgressRecord& p, int) {
    // Sent to the forge, the player has found the place: the fallback script says so here.
    level.GiveRoomRules<DialogueScripts::Rules>().SentToTheForgeHere = true;
    if (!GameState::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    if (p.StoryProgress != StoryBeat::NewGame) Remove(level, levelquery::First<TalkingNpc>(level));
}

}  // namespace game::rooms::start
