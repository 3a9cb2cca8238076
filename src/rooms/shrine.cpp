// The shrine: it brings the story up to the warden hall's beat and fills the player's lives.
#include "names/StoryBeat.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::shrine {

void Setup(Level&, ProgressRecord& p, int) {
    if (p.StoryProgress < StoryBeat::WardenHallCleared) p.StoryProgress = StoryBeat::WardenHallCleared;
    if (GameState::PlayerInstance) GameState::PlayerInstance->Lives = 21;
}

}  // namespace game::rooms::shrine
