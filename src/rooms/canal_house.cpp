// The canal house: its character leaves once the gatehouse switch is found.
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/StoryBeat.h"
#include "objects/features/ScriptedNpc.h"
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::canal_house {

void Setup(Level& level, ProgressRecord& p, int) {
    if (!GameState::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    if (p.StoryProgress > StoryBeat::SentForTheGatehouseSwitch) Remove(level, levelquery::First<ScriptedNpc>(level));
}

}  // namespace game::rooms::canal_house
