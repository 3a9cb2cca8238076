// The story's rooms: every map a player can enter has a row of one table (names/StoryRooms.inc)
// with the stretch of the story in which it may be entered. Every way into a room asks ShutNow: a door
// into a room shut at the story value shows shut, an exit zone or drop into it holds the player as a
// wall, the warp menu leaves its station out, and a load of it is refused. A name no row holds is no
// room of the world: the story shuts nothing there, and its load fails as any missing level's does.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "names/LevelNames.h"

namespace game {
class ProgressRecord;
struct SlotData;
}  // namespace game

namespace game::story {

struct RoomRange {
    const char* Room;  // the level's file name without its suffix
    int First;
    int Last;
    const char* Why;
    const char* SecondOf;  // a second name: the room it answers for (it has no map); else null
    bool Screen;           // a level only the screens load: open at every value
};

std::span<const RoomRange> Rooms();
// The row of a level (named with or without the level file suffix); a second name gives its room's.
const RoomRange* RoomOf(std::string_view level);
// The room a second name answers for, or the level's own name (without its suffix).
std::string_view RoomNamed(std::string_view level);
// True when the level is a room of the table that the story value lets a player into (a screen's level
// always); false for a name no row holds.
bool OpenAt(std::string_view level, int story);
// True when the level is a room of the table that the story keeps shut at the value.
bool ShutAt(std::string_view level, int story);
// The same at the game's current story value.
bool ShutNow(std::string_view level);

// Where a lost life or a continue starts again at the story value: the checkpoint's level when the
// story lets a player into it (a level no row names, one of the player's own, too), else the camp,
// which is open at every value. A screen's level (the title, the credits, the finale, the editor's) is
// no place to play on: the camp too. Of the record in play, or of a slot read from its file.
std::string RespawnLevel(const ProgressRecord& record);
std::string RespawnLevel(const SlotData& slot);

}  // namespace game::story
