// The capture slide: the captured player is carried off the screen to the left.
#include "level/Level.h"
#include "player/Player.h"
#include "rooms/Room.h"

namespace game::rooms::capture {

void Setup(Level& level, ProgressRecord&, int) { level.GiveRoomRules<Player::Rules>().CaptureCarriesOff = true; }

}  // namespace game::rooms::capture
