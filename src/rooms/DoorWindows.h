// Doors that open only over a stretch of the story: a room whose arrival moves the story on is shut
// until the story has reached the step before it, so that no way round skips a step. The world's
// story check (tools/check_story.py) reads the same table.
#pragma once

namespace game::rooms {

// Every door into Target opens only from story value First to Last.
struct DoorWindow {
    const char* Target;
    int First;
    int Last;
};

}  // namespace game::rooms
