// The shrine: it brings the story up to the warden hall's beat and fills the player's lives.
#include "names/StoryBeat.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::shrine {

void Setup(Level& level, ProgressRecord& p, int) {
    if (p.StoryProgress < StoryBeat::WardenHallCleared)
        story::Take(p, level, StoryBeat::WardenHallCleared, story::OnArrival);
    if (GameState::PlayerInstance) GameState::PlayerInstance->Lives = 21;
}

}  // namespace game::rooms::shrine
