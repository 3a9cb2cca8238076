// The citadel's split (and its second name): the splitting platform the core's ride starts on.
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/features/SplittingObject.h"
#include "objects/structures/LevelExitZone.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::citadel_split {

// The room's map is laid around these (tools/rooms/room_layouts.py, CITADEL_SPLIT): the platform parks
// at the chasm's near edge, the exit zones right of its start are the ride's way on, and the room is
// narrower than the line past which a player on foot falls.
constexpr fw::Vector2 PlatformAt{576.0f, 448.0f};
constexpr float PlatformStop = 576.0f;
constexpr float RideExitsPastX = 640.0f;
constexpr float FallPastX = 1280.0f;

void Setup(Level& level, ProgressRecord& p, int) {
    // Here the platform is the ride: stepped onto, it carries the player off over the chasm.
    level.GiveRoomRules<SplittingObject::Rules>().RidesOffWhenBoarded = true;
    AddSplitter(level, PlatformAt, PlatformStop)->Exhaust = false;
    if (!FightAhead(p, StoryBeat::CoreFightStarted, StoryBeat::CoreFightEnding))
        levelquery::ForEvery<LevelExitZone>(level, [](LevelExitZone& z) {
            if (z.Position.X <= RideExitsPastX) return;
            z.TargetLevel = levelname::LevelNameSplitterRoomB;
            z.EntryId = RideEndEntry;
        });
}

// Only under the first name: past the platform's end the fall is death.
void Frame(RoomFrame& f) {
    Player& p = f.Hero;
    if (p.Position.X >= FallPastX && !p.ControlsLocked) p.Die();
}

}  // namespace game::rooms::citadel_split
