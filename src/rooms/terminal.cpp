// The old terminal: the terminal itself, and its character only while the story sends the player there.
// Reaching it is the elder's errand done: the story moves on to the hermit's room, and the map shows it.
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

// Where the terminal stands in the room's map (pixels).
constexpr fw::Vector2 kTerminalAt{388.0f, 324.0f};

void Setup(Level& level, ProgressRecord& p, int) {
    Add(level, std::make_shared<TextTerminal>(kTerminalAt));
    if (!GameState::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    if (p.StoryProgress != StoryBeat::SentToTheTerminal) {
        Remove(level, levelquery::First<ScriptedNpc>(level));
        return;
    }
    story::Take(p, level, StoryBeat::SentToTheHermit, story::OnArrival);
    GameState::ShowTimedHint();
}

// The camera keeps no look-ahead here.
void Frame(RoomFrame& f) { f.Hero.CameraOffset = fw::Vector2(); }

}  // namespace game::rooms::terminal
