// The lantern room: its character is gone once his talk is done.
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/features/SimpleNpc.h"
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::lantern_room {

constexpr int MotherRueScriptId = 208;  // her own talk, which also picks her out

void Setup(Level& level, ProgressRecord& p, int) {
    if (!GameState::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    if (p.StoryFlag0)
        Remove(level, levelquery::FirstWhere<SimpleNpc>(
                          level, [](const SimpleNpc& n) { return n.AutoScriptId == MotherRueScriptId; }));
}

}  // namespace game::rooms::lantern_room
