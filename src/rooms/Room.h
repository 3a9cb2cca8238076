// The rooms with steps of their own: what a load of the room sets up beyond its level file, and
// what the room does every play frame. A room is its own file (src/rooms/<room>.cpp, its steps in
// namespace rooms::<room>) and one line per level name in RoomTable.cpp; a second name of a room
// is its row of the story's rooms table, which the room table reads.
#pragma once

#include <span>
#include <string>

namespace game {

class Level;
class Player;
class ProgressRecord;

namespace rooms {

// What a room's frame step works on.
struct RoomFrame {
    Level& Room;
    Player& Hero;
    ProgressRecord& Record;
    int& Timer;        // the level script's own timer (ms), kept between frames
    int Milliseconds;  // the frame's whole milliseconds
};

using SetupStep = void (*)(Level& level, ProgressRecord& progress, int entryId);
using FrameStep = void (*)(RoomFrame& frame);

struct Room {
    const char* LevelName;
    SetupStep Setup;  // null: the load adds nothing
    FrameStep Frame;  // null: no per-frame steps
};

// The room of a level name, or null when the level has no steps of its own.
const Room* Find(const std::string& levelName);
// Every row of the table, in table order.
std::span<const Room> All();

}  // namespace rooms
}  // namespace game
