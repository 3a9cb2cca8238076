// The blast tunnel: its charge, spent once it has gone off.
#include <memory>

#include "objects/features/ExplosiveCharge.h"
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"

namespace game::rooms::blast_tunnel {

// Where the charge stands in the room's map (pixels).
constexpr fw::Vector2 ChargeAt{512.0f, 512.0f};

void Setup(Level& level, ProgressRecord& p, int) {
    auto charge = std::make_shared<ExplosiveCharge>(ChargeAt);
    if (p.StoryFlag11) Show(*charge, ExplosiveCharge::SpentFrame);  // already gone off
    Add(level, charge);
}

}  // namespace game::rooms::blast_tunnel
