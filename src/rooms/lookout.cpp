// The lookout: the ember stone by the far wall stands there only once the Ember's light is home; at any
// other story value the room is empty. (The talks of the lift and of the dawn are the detour's, where the
// map sends the player at their story values.)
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
    if (p.StoryProgress != StoryBeat::StoryEnded)
        levelquery::RemoveEvery<ScriptTrigger>(level, [](const ScriptTrigger&) { return true; });
}

}  // namespace game::rooms::lookout
