// The descent (and its second name): the floor that sinks down the shaft.
#include <memory>

#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/structures/BackdropFloor.h"
#include "objects/structures/ChannelSwitch.h"
#include "player/Player.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::descent {

// At rest the floor fills the room from its top-left corner (pixels); come down the shaft, the
// player rides it down from above, and he never stands above the room's top.
constexpr fw::Vector2 FloorAtRest{0.0f, 0.0f};
constexpr fw::Vector2 FloorSinkingFrom{0.0f, -450.0f};
constexpr float RoomTopY = 0.0f;

void Setup(Level& level, ProgressRecord&, int) {
    if (auto sw = levelquery::First<ChannelSwitch>(level)) sw->On = false;
    if (GameState::NextEntryId == ShaftEntry)
        AddBackdrop(level, FloorSinkingFrom, FloorSinking);
    else
        Add(level, std::make_shared<BackdropFloor>(FloorAtRest));
}

void Frame(RoomFrame& f) {
    levelquery::ForEvery<BackdropFloor>(f.Room, [](BackdropFloor& floor) {
        if (floor.Position.Y > FloorAtRest.Y) {
            floor.Position.Y = FloorAtRest.Y;
            floor.Parameter = FloorStill;
        }
    });
    if (f.Hero.Position.Y < RoomTopY) f.Hero.Position.Y = RoomTopY;
}

}  // namespace game::rooms::descent
