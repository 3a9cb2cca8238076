// The rover's course: its jukebox and its travelling backdrop.
#include <memory>

#include "objects/features/ArenaBackdrop.h"
#include "objects/features/Jukebox.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"

namespace game::rooms::rover_run {

// Where the jukebox stands in the room's map, and the backdrop's corner (pixels).
constexpr fw::Vector2 JukeboxAt{832.0f, 512.0f};
constexpr fw::Vector2 BackdropAt{0.0f, 0.0f};

void Setup(Level& level, ProgressRecord&, int) {
    Add(level, std::make_shared<Jukebox>(JukeboxAt));
    // The rover's course travels like the core arena, without its splitting platforms.
    Add(level, std::make_shared<ArenaBackdrop>(BackdropAt));
}

}  // namespace game::rooms::rover_run
