// The current room's scripted events as the gameplay screen runs them, once per play frame. The
// rooms implement them (rooms/RoomScript.h); the game object makes the one the shared state holds.
#pragma once

#include "fw/GameTime.h"

namespace game {

class LevelScript {
public:
    virtual ~LevelScript() = default;

    // One frame of the current room's steps; timers advance by the frame's whole milliseconds.
    virtual void Update(const fw::GameTime& gameTime) = 0;
};

}  // namespace game
