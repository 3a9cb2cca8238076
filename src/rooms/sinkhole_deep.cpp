// The deep sinkhole, the first drop level: its drop entrance leads down into itself again.
#include "level/Level.h"
#include "objects/structures/DropEntrance.h"
#include "rooms/Room.h"

namespace game::rooms::sinkhole_deep {

void Setup(Level& level, ProgressRecord&, int) {
    level.GiveRoomRules<DropEntrance::Rules>().LeadsToTheFirstDrop = true;
}

}  // namespace game::rooms::sinkhole_deep
