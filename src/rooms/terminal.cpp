// The old terminal: the terminal itself (who waits there, and when, is the level file's). Reaching it moves
// no story: Wick, scolding Pip there, sends the player back up to the hermit, whose talk moves it on (and
// so comes the first save).
#include <memory>

#include "level/Level.h"
#include "objects/features/TextTerminal.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"

namespace game::rooms::terminal {

void Setup(Level& level, ProgressRecord&, int) { Add(level, std::make_shared<TextTerminal>(TextTerminal::RoomSpot)); }

// The camera keeps no look-ahead here.
void Frame(RoomFrame& f) { f.Hero.CameraOffset = fw::Vector2(); }

}  // namespace game::rooms::terminal
