// The old terminal: the terminal itself (who waits there, and when, is the level file's). Reaching it is the
// elder's errand done: the story moves on to the hermit's room, and the map shows it.
#include <memory>

#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/StoryBeat.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/TextTerminal.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::terminal {

void Setup(Level& level, ProgressRecord& p, int) {
    Add(level, std::make_shared<TextTerminal>(TextTerminal::RoomSpot));
    if (!GameState::DevelopmentFlag || p.StoryProgress != StoryBeat::SentToTheTerminal) return;
    story::Take(p, level, StoryBeat::SentToTheHermit, story::OnArrival);
    GameState::ShowTimedHint();
}

// The camera keeps no look-ahead here.
void Frame(RoomFrame& f) { f.Hero.CameraOffset = fw::Vector2(); }

}  // namespace game::rooms::terminal
