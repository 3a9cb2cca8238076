// The core's travelling arena (and its second name): the core guardian's fight.
#include <memory>

#include "enemies/bosses/CoreBoss.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/features/ArenaBackdrop.h"
#include "objects/features/SplittingObject.h"
#include "player/Player.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shell/GameQuery.h"
#include "shell/LevelNames.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"
#include "shell/StoryBeat.h"

namespace game::rooms::core_boss {

void Setup(Level& level, ProgressRecord& p, int) {
    EntryRecord(p, -1);
    if (Player* player = ThePlayer()) {
        player->ControlsLocked = true;
        player->Facing = 1;
        player->ActivityTimer = 250;
        player->Position.Y -= 32.0f;
    }
    Add(level, std::make_shared<ArenaBackdrop>(fw::Vector2(0.0f, 0.0f)));
    Add(level, std::make_shared<SplittingObject>(fw::Vector2(800.0f, 416.0f)));
    AddSplitter(level, fw::Vector2(1632.0f, 272.0f), 640.0f);
    AddSplitter(level, fw::Vector2(1632.0f, 560.0f), 640.0f);
    AddSplitter(level, fw::Vector2(1952.0f, 272.0f), 960.0f);
    AddSplitter(level, fw::Vector2(1952.0f, 560.0f), 960.0f);
    AddFoe(level, std::make_shared<CoreBoss>(fw::Vector2(192.0f, -1280.0f)));
}

// Only under the first name: off the travelling arena is death; with the foes down, the right
// edge of the view leads to the ride's end.
void Frame(RoomFrame& f) {
    Level& level = f.Room;
    Player& p = f.Hero;
    if ((p.Position.X > 1280.0f || p.Position.X < -64.0f) && !p.ControlsLocked) p.Die();
    const fw::Vector2 camera = query::CameraPosition();
    if (p.Position.X >= camera.X + 640.0f && level.Foes.empty()) {
        p.Position = fw::Vector2(camera.X + 660.0f, camera.Y);
        if (!MainGame::SwitchPending) Request(levelname::LevelNameSplitterRoomB, RideEndEntry);
    }
}

}  // namespace game::rooms::core_boss
