// The encounter (and its second name): the hive queen's fight on a sinking floor.
#include <memory>

#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/features/BossEncounter.h"
#include "objects/structures/BackdropFloor.h"
#include "player/Player.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"
#include "shell/StoryBeat.h"

namespace game::rooms::encounter {

void Setup(Level& level, ProgressRecord& p, int) {
    EntryRecord(p, StoryBeat::HiveQueenArrived);
    Add(level, std::make_shared<BossEncounter>(fw::Vector2(-200.0f, 0.0f)));
    if (Player* player = ThePlayer()) player->Position = fw::Vector2(700.0f, 0.0f);
    AddBackdrop(level, fw::Vector2(0.0f, -500.0f), fw::Vector2(1.0f, 1.0f));  // sinks with the player
    if (Player* player = ThePlayer()) player->ControlsLocked = true;
}

// The floor stays put once it has come down; after the arrival the player cannot rise above it.
void Frame(RoomFrame& f) {
    Player& p = f.Hero;
    levelquery::ForEvery<BackdropFloor>(f.Room, [](BackdropFloor& floor) {
        if (floor.Position.Y > 0.0f) {
            floor.Position.Y = 0.0f;
            floor.Parameter.Y = 0.0f;
        }
    });
    if (f.Record.StoryProgress > StoryBeat::HiveQueenArrived && p.Position.Y < 0.0f) p.Position.Y = 0.0f;
}

}  // namespace game::rooms::encounter
