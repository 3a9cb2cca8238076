// The market stall: its item is gone once bought.
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/AcquiredItem.h"
#include "objects/features/ItemPickup.h"
#include "progress/ProgressRecord.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::market_stall {

void Setup(Level& level, ProgressRecord& p, int) {
    if (!GameState::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    if (HasItem(p, AcquiredItem::BeamGun)) Remove(level, levelquery::First<ItemPickup>(level));
}

}  // namespace game::rooms::market_stall
