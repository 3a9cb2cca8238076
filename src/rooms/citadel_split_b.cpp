// The ride's end (and its second name): arriving by the ride, the player comes in on a splitting platform.
#include "level/Level.h"
#include "objects/features/SplittingObject.h"
#include "player/Player.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"

namespace game::rooms::citadel_split_b {

// The room's map is laid around these (tools/rooms/room_layouts.py, CITADEL_SPLIT_B): the ride comes in
// over the chasm and stops flush with the far rim; left of the fall line a player on foot falls.
constexpr fw::Vector2 RideFrom{64.0f, 448.0f};
constexpr float RideStop = 768.0f;
constexpr fw::Vector2 RiderAt{96.0f, 388.0f};
constexpr float FallBeforeX = 192.0f;

void Setup(Level& level, ProgressRecord&, int entryId) {
    // The ride goes on here and ends at the far rim: the platform holds while the arrival's fade
    // lasts, and parked it bursts and throws the player clear.
    auto& ride = level.GiveRoomRules<SplittingObject::Rules>();
    ride.RidesOffWhenBoarded = true;
    ride.RideEndsHere = true;
    if (entryId != RideEndEntry) return;
    AddSplitter(level, RideFrom, RideStop);
    if (Player* player = ThePlayer()) {
        player->Position = RiderAt;
        player->ControlsLocked = true;
    }
}

// Only under the first name: behind the ride's start the fall is death.
void Frame(RoomFrame& f) {
    Player& p = f.Hero;
    if (p.Position.X < FallBeforeX && !p.ControlsLocked) p.Die();
}

}  // namespace game::rooms::citadel_split_b
