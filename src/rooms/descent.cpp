// The descent (and its second name): the floor that sinks down the shaft.
#include <memory>

#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/structures/BackdropFloor.h"
#include "objects/structures/ChannelSwitch.h"
#include "player/Player.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shell/MainGame.h"

namespace game::rooms::descent {

void Setup(Level& level, ProgressRecord&, int) {
    if (auto sw = levelquery::First<ChannelSwitch>(level)) sw->On = false;
    if (MainGame::NextEntryId == ShaftEntry)
        AddBackdrop(level, fw::Vector2(0.0f, -450.0f), fw::Vector2(1.0f, 1.0f));
    else
        Add(level, std::make_shared<BackdropFloor>(fw::Vector2(0.0f, 0.0f)));
}

void Frame(RoomFrame& f) {
    levelquery::ForEvery<BackdropFloor>(f.Room, [](BackdropFloor& floor) {
        if (floor.Position.Y > 0.0f) {
            floor.Position.Y = 0.0f;
            floor.Parameter = fw::Vector2(0.0f, 0.0f);
        }
    });
    if (f.Hero.Position.Y < 0.0f) f.Hero.Position.Y = 0.0f;
}

}  // namespace game::rooms::descent
