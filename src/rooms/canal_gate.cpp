// The canal gate: reaching it brings the story up to the gatehouse.
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"
#include "shell/StoryBeat.h"

namespace game::rooms::canal_gate {

void Setup(Level&, ProgressRecord& p, int) {
    if (!MainGame::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    if (p.StoryProgress < StoryBeat::AtTheGatehouse) p.StoryProgress = StoryBeat::AtTheGatehouse;
}

}  // namespace game::rooms::canal_gate
