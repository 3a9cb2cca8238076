// The fog hall: a minute lost in the fog brings a hint.
#include "dialogue/DialogueScripts.h"
#include "player/Player.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"

namespace game::rooms::fog_hall {

void Frame(RoomFrame& f) {
    if (!f.Record.StoryFlag1 && MainGame::LevelTime > 60000.0f) DialogueScripts::Run(2000, f.Hero.Position);
}

}  // namespace game::rooms::fog_hall
