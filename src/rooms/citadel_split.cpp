// The citadel's split (and its second name): the splitting platform the core's ride starts on.
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/features/SplittingObject.h"
#include "objects/structures/LevelExitZone.h"
#include "player/Player.h"
#include "rooms/RoomList.h"
#include "rooms/RoomSteps.h"
#include "shell/LevelNames.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"
#include "shell/StoryBeat.h"

namespace game::rooms::citadel_split {

void Setup(Level& level, ProgressRecord& p, int) {
    AddSplitter(level, fw::Vector2(576.0f, 448.0f), 576.0f)->Exhaust = false;
    if (!FightAhead(p, StoryBeat::CoreFightStarted, StoryBeat::CoreFightEnding))
        levelquery::ForEvery<LevelExitZone>(level, [](LevelExitZone& z) {
            if (z.Position.X <= 640.0f) return;
            z.TargetLevel = levelname::LevelNameSplitterRoomB;
            z.EntryId = RideEndEntry;
        });
}

// Only under the first name: past the platform's end the fall is death.
void Frame(RoomFrame& f) {
    Player& p = f.Hero;
    if (p.Position.X >= 1280.0f && !p.ControlsLocked) p.Die();
}

}  // namespace game::rooms::citadel_split
