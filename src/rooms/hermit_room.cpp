// The hermit's room: Foreman Hask waits at the dig only while the story sends the player to him, and
// the lamplighter thanks the player only once the lamps are lit again, at the story's end; until then
// he tends the failing lamps. Neither calls a passing player over but Hask, whose talk moves the story
// on and who is gone after it.
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/StoryBeat.h"
#include "objects/features/TalkingNpc.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryTriggers.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::hermit_room {

constexpr int LamplighterLook = 4;
constexpr int ThanksScript = 1015;

void Setup(Level& level, ProgressRecord& p, int) {
    if (!GameState::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    if (p.StoryProgress != StoryBeat::SentToTheHermit)
        Remove(level, levelquery::FirstWhere<TalkingNpc>(level, [](const TalkingNpc& n) {
                   return n.AutoScriptId == story::trigger::HaskAtDigScript;
               }));
    if (p.StoryProgress == StoryBeat::StoryEnded)
        if (auto n = levelquery::FirstWhere<TalkingNpc>(
                level, [](const TalkingNpc& t) { return t.Look == LamplighterLook; })) {
            n->ScriptCount = 1;
            n->ScriptIds[0] = ThanksScript;
        }
}

}  // namespace game::rooms::hermit_room
