// The fog hall: a minute lost in the fog brings a hint.
#include "dialogue/DialogueScripts.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::fog_hall {

constexpr float HintAfterMs = 60000.0f;
constexpr int HintScript = 2000;

void Frame(RoomFrame& f) {
    if (!f.Record.StoryFlag1 && GameState::LevelTime > HintAfterMs) DialogueScripts::Run(HintScript, f.Hero.Position);
}

}  // namespace game::rooms::fog_hall
