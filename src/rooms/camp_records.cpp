// The camp's records: a second terminal.
#include <memory>

#include "objects/features/TextTerminal.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::camp_records {

void Setup(Level& level, ProgressRecord&, int) {
    if (!GameState::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    Add(level, std::make_shared<TextTerminal>(TextTerminal::RoomSpot));
}

}  // namespace game::rooms::camp_records
