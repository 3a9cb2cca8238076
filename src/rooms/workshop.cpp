// The workshop: its character waits only while the story sends the player there (its signposts stay).
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/StoryBeat.h"
#include "objects/features/SimpleNpc.h"
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::workshop {

void Setup(Level& level, ProgressRecord& p, int) {
    if (!GameState::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    if (p.StoryProgress != StoryBeat::SentToTheWorkshop)
        Remove(level, levelquery::FirstWhere<SimpleNpc>(level, [](const SimpleNpc& n) { return !n.IsSignpost(); }));
}

}  // namespace game::rooms::workshop
