// The watchtower: past the gift its keeper talks only when spoken to; its lift stands still.
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/StoryBeat.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/Elevator.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryTriggers.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::watchtower {

void Setup(Level& level, ProgressRecord& p, int) {
    if (!GameState::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    if (p.StoryProgress > StoryBeat::SmokeBlocksTheTunnel)
        if (auto n = levelquery::FirstWhere<TalkingNpc>(
                level, [](const TalkingNpc& t) { return t.AutoScriptId == story::trigger::WickWorkshopScript; })) {
            n->AutoScriptId = 0;
            n->AutoScriptRadius = 0;
            n->ScriptCount = 1;
            n->ScriptIds[0] = story::trigger::WickWorkshopScript;
        }
    if (auto lift = levelquery::First<Elevator>(level)) lift->Enabled = false;
}

}  // namespace game::rooms::watchtower
