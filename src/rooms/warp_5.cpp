// The fifth warp station: right after the beam guardian its trigger starts the mountain's shake.
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/structures/ScriptTrigger.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"
#include "shell/StoryBeat.h"

namespace game::rooms::warp_5 {

void Setup(Level& level, ProgressRecord& p, int) {
    if (!MainGame::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    if (p.StoryProgress == StoryBeat::BeamGuardianDefeated)
        if (auto t = levelquery::First<ScriptTrigger>(level)) {
            t->ProximityScript = 1004;
            t->ActionScript = -1;
            t->OverlayRow = 1;
        }
}

}  // namespace game::rooms::warp_5
