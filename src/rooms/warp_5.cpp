// The fifth warp station: right after the beam guardian its trigger starts the mountain's shake.
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/StoryBeat.h"
#include "objects/structures/ScriptTrigger.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryTriggers.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::warp_5 {

void Setup(Level& level, ProgressRecord& p, int) {
    if (!GameState::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    if (p.StoryProgress == StoryBeat::BeamGuardianDefeated)
        if (auto t = levelquery::First<ScriptTrigger>(level)) {
            t->ProximityScript = story::trigger::TallyFeelsTheQuakeScript;
            t->ActionScript = -1;
            t->OverlayRow = 1;
        }
}

}  // namespace game::rooms::warp_5
