// The spring-lever room: its levers spring back on by themselves, and nothing of them is kept.
#include "level/Level.h"
#include "objects/structures/LeverPanel.h"
#include "rooms/Room.h"

namespace game::rooms::spring_levers {

void Setup(Level& level, ProgressRecord&, int) {
    auto& levers = level.GiveRoomRules<LeverPanel::Rules>();
    levers.SpringBack = true;
    levers.Unrecorded = true;
}

}  // namespace game::rooms::spring_levers
