// The encounter (and its second name): the hive queen's fight on a sinking floor.
#include <memory>

#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/StoryBeat.h"
#include "objects/features/BossEncounter.h"
#include "objects/structures/BackdropFloor.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::encounter {

// Where the encounter's controller stands, left of the view, and where the player comes in (pixels);
// the floor sinks in with him from above to rest at the room's top, and after the arrival he never
// stands above that.
constexpr fw::Vector2 EncounterAt{-200.0f, 0.0f};
constexpr fw::Vector2 ArrivalAt{700.0f, 0.0f};
constexpr fw::Vector2 FloorSinkingFrom{0.0f, -500.0f};
constexpr float FloorAtRestY = 0.0f;
constexpr float RoomTopY = 0.0f;

void Setup(Level& level, ProgressRecord& p, int) {
    EntryRecord(p, StoryBeat::HiveQueenArrived);
    Add(level, std::make_shared<BossEncounter>(EncounterAt));
    if (Player* player = ThePlayer()) player->Position = ArrivalAt;
    AddBackdrop(level, FloorSinkingFrom, FloorSinking);  // sinks with the player
    if (Player* player = ThePlayer()) player->ControlsLocked = true;
}

// The floor stays put once it has come down; after the arrival the player cannot rise above it.
void Frame(RoomFrame& f) {
    Player& p = f.Hero;
    levelquery::ForEvery<BackdropFloor>(f.Room, [](BackdropFloor& floor) {
        if (floor.Position.Y > FloorAtRestY) {
            floor.Position.Y = FloorAtRestY;
            floor.Parameter.Y = FloorStill.Y;
        }
    });
    if (f.Record.StoryProgress > StoryBeat::HiveQueenArrived && p.Position.Y < RoomTopY) p.Position.Y = RoomTopY;
}

}  // namespace game::rooms::encounter
