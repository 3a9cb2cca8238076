// The camp's records: a second terminal.
#include <memory>

#include "objects/features/TextTerminal.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::camp_records {

// Where the terminal stands in the room's map (pixels).
constexpr fw::Vector2 kTerminalAt{388.0f, 324.0f};

void Setup(Level& level, ProgressRecord&, int) {
    if (!GameState::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    Add(level, std::make_shared<TextTerminal>(kTerminalAt));
}

}  // namespace game::rooms::camp_records
