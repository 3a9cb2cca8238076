// The canal gate: reaching it brings the story up to the gatehouse.
#include "names/StoryBeat.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::canal_gate {

void Setup(Level& level, ProgressRecord& p, int) {
    if (!GameState::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    if (p.StoryProgress < StoryBeat::AtTheGatehouse) story::Take(p, level, StoryBeat::AtTheGatehouse, story::OnArrival);
}

}  // namespace game::rooms::canal_gate
