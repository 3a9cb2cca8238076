// The old terminal: the terminal itself (who waits there, and when, is the level file's).
#include <memory>

#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/StoryBeat.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/TextTerminal.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::terminal {

void Setup(Level& level, ProgressRecord&, int) { Add(level, std::make_shared<TextTerminal>(TextTerminal::RoomSpot)); }

// The camera keeps no look-ahead here.
void Frame(RoomFrame& f) { f.Hero.CameraOffset = fw::Vector2(); }

}  // namespace game::rooms::terminal
