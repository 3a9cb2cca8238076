// The lookout: who stands there follows the story. Tally waits while the story is at the lift, where her
// talk marks the workshop (the level file keeps her to it); the ember stone stands by the far wall only
// once the Ember's light is home.
// At any other story value the room is empty: nobody stands there mute or early. (The dawn after the
// mountain shook is watched from the detour.)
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
