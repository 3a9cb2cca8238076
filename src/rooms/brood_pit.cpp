// The brood pit: a big crawler on its ceiling drops on a player twice as far below.
#include "enemies/contact/BigCrawler.h"
#include "level/Level.h"
#include "rooms/Room.h"

namespace game::rooms::brood_pit {

void Setup(Level& level, ProgressRecord&, int) { level.GiveRoomRules<BigCrawler::Rules>().DropsFromFar = true; }

}  // namespace game::rooms::brood_pit
