// The lookout: who stands there follows the story. Tally keeps her charts there early in the story (the
// level file keeps her to it; at the lift she waits in the detour, where the map sends the player); the
// ember stone stands by the far wall only once the Ember's light is home. (The dawn after the mountain
// shook is watched from the detour.)
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/StoryBeat.h"
#include "objects/structures/ScriptTrigger.h"
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::lookout {

void Setup(Level& level, ProgressRecord& p, int) {
    if (!GameState::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    const int story = p.StoryProgress;
    if (story != StoryBeat::StoryEnded)
        levelquery::RemoveEvery<ScriptTrigger>(level, [](const ScriptTrigger&) { return true; });
}

}  // namespace game::rooms::lookout
