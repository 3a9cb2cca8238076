// The core's travelling arena (and its second name): the core guardian's fight.
#include <memory>

#include "enemies/bosses/CoreBoss.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/features/ArenaBackdrop.h"
#include "objects/features/SplittingObject.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"

namespace game::rooms::core_boss {

// The arrival lifts the player this far (pixels) onto the platform he rides in on.
constexpr float ArrivalLift = 32.0f;
// The travelling backdrop's corner, the platform the player rides, the boss's start above the view.
constexpr fw::Vector2 BackdropAt{0.0f, 0.0f};
constexpr fw::Vector2 RiddenPlatformAt{800.0f, 416.0f};
constexpr fw::Vector2 BossAt{192.0f, -1280.0f};
// The splitting platforms that come in from the right, each to its stopping x.
struct Splitter {
    fw::Vector2 At;
    float StopX;
};
constexpr Splitter Splitters[] = {
    {{1632.0f, 272.0f}, 640.0f}, {{1632.0f, 560.0f}, 640.0f}, {{1952.0f, 272.0f}, 960.0f}, {{1952.0f, 560.0f}, 960.0f}};
// Off the arena (left of its left line or right of its right line) the player falls to his death.
constexpr float ArenaLeftX = -64.0f;
constexpr float ArenaRightX = 1280.0f;
// Half the view's width: at the view's right edge the player leaves, set just past it.
constexpr float ViewHalfWidth = 640.0f;
constexpr float PastTheViewX = ViewHalfWidth + 20.0f;

void Setup(Level& level, ProgressRecord& p, int) {
    // The boss's defeat sends the platforms off to the right: parked there, they burst and give the
    // player back his controls.
    level.GiveRoomRules<SplittingObject::Rules>().RideEndsHere = true;
    EntryRecord(p, -1);
    if (Player* player = ThePlayer()) {
        player->ControlsLocked = true;
        player->Facing = 1;
        player->ActivityTimer = playertuning::ActivityHoldFrames;
        player->Position.Y -= ArrivalLift;
    }
    Add(level, std::make_shared<ArenaBackdrop>(BackdropAt));
    Add(level, std::make_shared<SplittingObject>(RiddenPlatformAt));
    for (const Splitter& s : Splitters) AddSplitter(level, s.At, s.StopX);
    AddFoe(level, std::make_shared<CoreBoss>(BossAt));
}

// Only under the first name: off the travelling arena is death; with the foes down, the right
// edge of the view leads to the ride's end.
void Frame(RoomFrame& f) {
    Level& level = f.Room;
    Player& p = f.Hero;
    if ((p.Position.X > ArenaRightX || p.Position.X < ArenaLeftX) && !p.ControlsLocked) p.Die();
    const fw::Vector2 camera = query::CameraPosition();
    if (p.Position.X >= camera.X + ViewHalfWidth && level.Foes.empty()) {
        p.Position = fw::Vector2(camera.X + PastTheViewX, camera.Y);
        if (!GameState::SwitchPending) Request(levelname::LevelNameSplitterRoomB, RideEndEntry);
    }
}

}  // namespace game::rooms::core_boss
