// The ride's end (and its second name): arriving by the ride, the player comes in on a splitting platform.
#include "objects/features/SplittingObject.h"
#include "player/Player.h"
#include "rooms/RoomList.h"
#include "rooms/RoomSteps.h"

namespace game::rooms::citadel_split_b {

void Setup(Level& level, ProgressRecord&, int entryId) {
    if (entryId != RideEndEntry) return;
    AddSplitter(level, fw::Vector2(64.0f, 448.0f), 768.0f);
    if (Player* player = ThePlayer()) {
        player->Position = fw::Vector2(96.0f, 388.0f);
        player->ControlsLocked = true;
    }
}

// Only under the first name: behind the ride's start the fall is death.
void Frame(RoomFrame& f) {
    Player& p = f.Hero;
    if (p.Position.X < 192.0f && !p.ControlsLocked) p.Die();
}

}  // namespace game::rooms::citadel_split_b
