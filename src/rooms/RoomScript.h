// The story levels' scripted events: the current room's frame steps (its file in src/rooms/, found
// through the room table), once per play frame, and the level's doors fitted again as soon as the
// story moves on in the room.
#pragma once

#include "gameplay/LevelScript.h"

namespace game {

class RoomScript final : public LevelScript {
public:
    void Update(const fw::GameTime& gameTime) override;

    int Timer = 0;  // ms between two debris showers in the credits level
};

}  // namespace game
