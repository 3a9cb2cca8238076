// The final fight's hall (and its second name): nine pillars and the last boss.
#include <memory>

#include "dialogue/TimedTableSpawner.h"
#include "enemies/bosses/FinalFortress.h"
#include "objects/features/SlidingMechanism.h"
#include "objects/structures/PillarPlatform.h"
#include "player/Player.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shell/ProgressRecord.h"

namespace game::rooms::final_boss {

void Setup(Level& level, ProgressRecord& p, int) {
    EntryRecord(p, -1);
    if (Player* player = ThePlayer()) {
        player->Position = fw::Vector2(608.0f, 64.0f);
        player->Facing = 1;
        player->ActivityTimer = 400;
        player->ControlsLocked = true;
    }
    for (int id = 1; id <= 9; ++id)
        Add(level,
            std::make_shared<PillarPlatform>(fw::Vector2(64.0f + 128.0f * static_cast<float>(id - 1), 896.0f), id));
    Add(level, std::make_shared<TimedTableSpawner>(fw::Vector2(0.0f, 0.0f)));
    AddFoe(level, std::make_shared<FinalFortress>(fw::Vector2(640.0f, -1280.0f)));
    Add(level, std::make_shared<SlidingMechanism>(fw::Vector2(0.0f, 448.0f)));
    Add(level, std::make_shared<SlidingMechanism>(fw::Vector2(1216.0f, 448.0f)));
}

}  // namespace game::rooms::final_boss
