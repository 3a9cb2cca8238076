// The archive: entering it is the story's beat; once past it, its characters and camera zones are gone.
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/StoryBeat.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/CameraZone.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::archive {

void Setup(Level& level, ProgressRecord& p, int) {
    if (!GameState::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    if (p.StoryProgress > StoryBeat::InTheArchive) {
        levelquery::RemoveEvery<TalkingNpc>(level, [](const TalkingNpc& n) { return LooksAny(n, {20, 13, 15}); });
        levelquery::RemoveEvery<CameraZone>(level, [](const CameraZone&) { return true; });
        level.CameraZones.clear();
    } else {
        story::Take(p, level, StoryBeat::InTheArchive, story::OnArrival);
    }
}

}  // namespace game::rooms::archive
