// The camp market (a warp room): its station unlocks its destination once it comes near the view
// across; the summoning spot once the core's guardian has fallen, when the one it
// calls has news to give; from the send-back to the workshop on, its late scenery.
#include <memory>

#include "level/Level.h"
#include "names/StoryBeat.h"
#include "objects/features/NpcSummonSpot.h"
#include "objects/features/WarpStation.h"
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"
#include "world/LateScenery.h"

namespace game::rooms::camp_market {

// Where the summoning spot stands in the room's map (world units): at the shrine stone.
constexpr fw::Vector2 SummonSpotAt{1660.0f, 1280.0f};

void Setup(Level& level, ProgressRecord& p, int) {
    level.GiveRoomRules<WarpStation::Rules>().UnlocksItself = WarpStation::FarUnlock;
    if (!GameState::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    if (p.StoryProgress == StoryBeat::CoreGuardianDefeated) {
        Add(level, std::make_shared<NpcSummonSpot>(SummonSpotAt));
    } else if (p.StoryProgress >= StoryBeat::SentBackToTheWorkshop) {
        // Late in the story its machines stand still and the spent prop is swapped.
        latescenery::StopMachines(level);
        latescenery::SwapSpentProp(level);
    }
}

}  // namespace game::rooms::camp_market
