// The shrine: it brings the story up to the warden hall's beat and fills the player's lives.
#include "player/Player.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"
#include "shell/StoryBeat.h"

namespace game::rooms::shrine {

void Setup(Level&, ProgressRecord& p, int) {
    if (p.StoryProgress < StoryBeat::WardenHallCleared) p.StoryProgress = StoryBeat::WardenHallCleared;
    if (MainGame::PlayerInstance) MainGame::PlayerInstance->Lives = 21;
}

}  // namespace game::rooms::shrine
