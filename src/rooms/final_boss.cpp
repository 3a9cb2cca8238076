// The final fight's hall (and its second name): nine pillars and the last boss.
#include <memory>

#include "dialogue/TimedTableSpawner.h"
#include "enemies/bosses/FinalFortress.h"
#include "objects/features/SlidingMechanism.h"
#include "objects/structures/PillarPlatform.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"

namespace game::rooms::final_boss {

// The player comes in here (pixels), held from idling for a while (as the activity timer counts).
constexpr fw::Vector2 ArrivalAt{608.0f, 64.0f};
constexpr int ArrivalIdleHold = 400;
// Nine pillars, numbered from 1 left to right, stand in a row this far apart.
constexpr int Pillars = 9;
constexpr float FirstPillarX = 64.0f;
constexpr float PillarSpacing = 128.0f;
constexpr float PillarsY = 896.0f;
// The wave spawner's corner, the fortress's start above the view, the two sliding walls.
constexpr fw::Vector2 SpawnerAt{0.0f, 0.0f};
constexpr fw::Vector2 BossAt{640.0f, -1280.0f};
constexpr fw::Vector2 MechanismsAt[] = {{0.0f, 448.0f}, {1216.0f, 448.0f}};

void Setup(Level& level, ProgressRecord& p, int) {
    EntryRecord(p, -1);
    if (Player* player = ThePlayer()) {
        player->Position = ArrivalAt;
        player->Facing = 1;
        player->ActivityTimer = ArrivalIdleHold;
        player->ControlsLocked = true;
    }
    for (int id = 1; id <= Pillars; ++id) {
        const fw::Vector2 at(FirstPillarX + PillarSpacing * static_cast<float>(id - 1), PillarsY);
        Add(level, std::make_shared<PillarPlatform>(at, id));
    }
    Add(level, std::make_shared<TimedTableSpawner>(SpawnerAt));
    AddFoe(level, std::make_shared<FinalFortress>(BossAt));
    for (const fw::Vector2 at : MechanismsAt) Add(level, std::make_shared<SlidingMechanism>(at));
}

}  // namespace game::rooms::final_boss
