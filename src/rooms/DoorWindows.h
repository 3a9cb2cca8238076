// Doors that open only over a stretch of the story: a room whose arrival moves the story on is shut
// until the story has reached the step before it, so that no way round skips a step. The world's
// story check (tools/check_story.py) reads the same table and fails on a row it cannot read.
#pragma once

#include <span>
#include <string_view>

#include "level/Level.h"

namespace game::rooms {

// Every door into Target opens only from story value First to Last.
struct DoorWindow {
    const char* Target;
    int First;
    int Last;
};

// The table, one row a room.
std::span<const DoorWindow> DoorWindows();
// The row of the doors into `target` (written with or without the level file suffix), or null.
const DoorWindow* WindowInto(std::string_view target);

// No two rows name one room, in either spelling: the doors would follow the first row alone and the
// second would only mislead whoever reads the table.
constexpr bool OneRowPerRoom(std::span<const DoorWindow> rows) {
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = i + 1; j < rows.size(); ++j)
            if (Level::Stem(rows[i].Target) == Level::Stem(rows[j].Target)) return false;
    return true;
}

}  // namespace game::rooms
