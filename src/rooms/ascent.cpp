// The ascent (and its second name): a switch sinks its floor down to the encounter.
#include <memory>

#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/LevelNames.h"
#include "objects/structures/BackdropFloor.h"
#include "objects/structures/ChannelSwitch.h"
#include "player/Player.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::ascent {

// The room's map is laid around these (tools/rooms/room_layouts.py, ASCENT). At rest the slab fills the
// room's top-left 1280 x 720 units, its floor line over the open shaft.
constexpr fw::Vector2 SlabAtRest{0.0f, 0.0f};
// Come up the shaft, the player rides the slab up from below.
constexpr fw::Vector2 SlabRisingFrom{0.0f, 400.0f};
constexpr fw::Vector2 ArrivalUpTheShaft{400.0f, 720.0f};
// Carried (or fallen) this far down the shaft, the player goes on to the encounter.
constexpr float ShaftFootY = 720.0f;

void Setup(Level& level, ProgressRecord&, int) {
    if (auto sw = levelquery::First<ChannelSwitch>(level)) sw->On = false;
    if (GameState::NextEntryId == ShaftEntry) {
        AddBackdrop(level, SlabRisingFrom, FloorRising);
        if (Player* player = ThePlayer()) player->Position = ArrivalUpTheShaft;
    } else {
        Add(level, std::make_shared<BackdropFloor>(SlabAtRest));
    }
}

// A switch sets the room's floor sinking; while it moves the player waits.
void FloorStep(Level& level, Player& p) {
    for (size_t i = 0; i < level.Objects.size(); ++i) {
        LevelObject* object = level.Objects[i].get();
        if (auto* sw = dynamic_cast<ChannelSwitch*>(object); sw && sw->On) {
            p.ControlsLocked = true;
            p.WeaponShowFrames = 0;
            for (size_t j = 0; j < level.Objects.size(); ++j) {
                auto* floor = dynamic_cast<BackdropFloor*>(level.Objects[j].get());
                if (!floor) continue;
                if (floor->Parameter.Y == FloorStill.Y) {
                    floor->Parameter = FloorSinking;
                    return;
                }
                p.ControlsLocked = false;
                sw->On = false;
            }
            return;
        }
        if (auto* floor = dynamic_cast<BackdropFloor*>(object); floor && floor->Position.Y < SlabAtRest.Y) {
            floor->Position.Y = SlabAtRest.Y;
            floor->Parameter = FloorStill;
        }
    }
}

// Sunk to the bottom, the floor has brought the player to the encounter.
void Frame(RoomFrame& f) {
    FloorStep(f.Room, f.Hero);
    if (f.Hero.Position.Y >= ShaftFootY && !GameState::SwitchPending) Request(levelname::LevelNameEncounterRoom, 0);
}

}  // namespace game::rooms::ascent
