// The lookout: who stands there follows the story. Tally waits while the story is at the lift, where her
// talk marks the workshop; Old Brann waits with her for the dawn on the morning after the mountain shook,
// when her own talk is of the view; the ember stone stands by the far wall only once the Ember's light
// is home. At any other story value the room is empty: nobody stands there mute or early.
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/StoryBeat.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/ScriptTrigger.h"
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::lookout {

constexpr int kBrannLook = 2;
constexpr int kTallyLook = 15;
constexpr int kTallyAtDawnScript = 1018;

void Setup(Level& level, ProgressRecord& p, int) {
    if (!GameState::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    const int story = p.StoryProgress;
    if (story != StoryBeat::MountainShook)
        levelquery::RemoveEvery<TalkingNpc>(level, [](const TalkingNpc& n) { return n.Look == kBrannLook; });
    if (story == StoryBeat::MountainShook) {
        if (auto tally =
                levelquery::FirstWhere<TalkingNpc>(level, [](const TalkingNpc& t) { return t.Look == kTallyLook; })) {
            tally->ScriptCount = 1;
            tally->ScriptIds[0] = kTallyAtDawnScript;
        }
    } else if (story > StoryBeat::SentToTheLaunchPad) {
        levelquery::RemoveEvery<TalkingNpc>(level, [](const TalkingNpc& n) { return n.Look == kTallyLook; });
    }
    if (story != StoryBeat::StoryEnded)
        levelquery::RemoveEvery<ScriptTrigger>(level, [](const ScriptTrigger&) { return true; });
}

}  // namespace game::rooms::lookout
