// The third warp station: right after the forge guardian its trigger sends the player back.
#include "fw/Log.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/StoryBeat.h"
#include "objects/structures/ScriptTrigger.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryTriggers.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::warp_3 {

void Setup(Level& level, ProgressRecord& p, int) {
    if (!GameState::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    if (p.StoryProgress == StoryBeat::ForgeGuardianDefeated)
        if (auto t = levelquery::First<ScriptTrigger>(level)) {
            t->ProximityScript = story::trigger::BrannWelcomeBackScript;
            t->ActionScript = -1;
            t->OverlayRow = 2;
        }
    fw::Log::Line(p.CheckpointSong);
}

}  // namespace game::rooms::warp_3
