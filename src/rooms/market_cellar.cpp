// The market cellar: its item is gone once bought.
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/features/ItemPickup.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"

namespace game::rooms::market_cellar {

void Setup(Level& level, ProgressRecord& p, int) {
    if (!MainGame::DevelopmentFlag) return;  // the story's character steps belong to that configuration
    if (HasItem(p, 3)) Remove(level, levelquery::First<ItemPickup>(level));
}

}  // namespace game::rooms::market_cellar
