// The rover's course: its jukebox and its travelling backdrop.
#include <memory>

#include "objects/features/ArenaBackdrop.h"
#include "objects/features/Jukebox.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"

namespace game::rooms::rover_run {

void Setup(Level& level, ProgressRecord&, int) {
    Add(level, std::make_shared<Jukebox>(fw::Vector2(832.0f, 512.0f)));
    // The rover's course travels like the core arena, without its splitting platforms.
    Add(level, std::make_shared<ArenaBackdrop>(fw::Vector2(0.0f, 0.0f)));
}

}  // namespace game::rooms::rover_run
