// The workshop: Old Brann waits only while the story sends the player there (its signposts stay).
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/StoryBeat.h"
#include "objects/features/TalkingNpc.h"
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::workshop {

// Old Brann's words here (the crank below) belong to the day the player is sent to the workshop.
constexpr int BrannLook = 2;

void Setup(Level& level, ProgressRecord& p, int) {
    if (!GameState::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    if (p.StoryProgress != StoryBeat::SentToTheWorkshop)
        levelquery::RemoveEvery<TalkingNpc>(level, [](const TalkingNpc& n) { return n.Look == BrannLook; });
}

}  // namespace game::rooms::workshop
