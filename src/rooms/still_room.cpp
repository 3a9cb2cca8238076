// The still room: the camera keeps no look-ahead.
#include "player/Player.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"

namespace game::rooms::still_room {

void Frame(RoomFrame& f) { f.Hero.CameraOffset = f.Hero.CameraOffsetTarget = fw::Vector2(); }

}  // namespace game::rooms::still_room
