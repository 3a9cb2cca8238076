// The archive: entering it is the story's beat; once past it, its camera zones are gone (and its
// characters: the level file keeps them to the beat).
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
        levelquery::RemoveEvery<CameraZone>(level, [](const CameraZone&) { return true; });
        level.CameraZones.clear();
    } else {
        story::Take(p, level, StoryBeat::InTheArchive, story::OnArrival);
    }
}

}  // namespace game::rooms::archive
