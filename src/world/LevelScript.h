// The story levels' scripted events: the current room's frame steps (src/rooms/), once per play frame.
#pragma once

#include "fw/GameTime.h"

namespace game {

class LevelScript {
public:
    LevelScript() = default;

    // One frame of the current room's steps; timers advance by the frame's whole milliseconds.
    void Update(const fw::GameTime& gameTime);

    int Timer = 0;       // ms between two debris showers in the credits level
    int DoorStory = -1;  // the story value the level's doors were last fitted to after its load
};

}  // namespace game
