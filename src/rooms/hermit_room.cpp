// The hermit's room: the hermit waits only while the story sends the player to him.
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/StoryBeat.h"
#include "objects/features/SimpleNpc.h"
#include "objects/features/TalkingNpc.h"
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::hermit_room {

// The characters below this line (pixels), on the room's lower floor, speak up with their own script.
constexpr float kLowerFloorY = 750.0f;
constexpr int kLowerFloorScript = 1015;

void Setup(Level& level, ProgressRecord& p, int) {
    if (!GameState::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    if (p.StoryProgress != StoryBeat::SentToTheHermit)
        Remove(level,
               levelquery::FirstWhere<SimpleNpc>(level, [](const SimpleNpc& n) { return n.AutoScriptId == 132; }));
    else if (!p.StoryFlag6)
        levelquery::ForEvery<TalkingNpc>(level, [](TalkingNpc& n) {
            if (n.Position.Y > kLowerFloorY) n.AutoScriptId = kLowerFloorScript;
        });
}

}  // namespace game::rooms::hermit_room
