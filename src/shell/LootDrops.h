// What a foe leaves behind when it dies: now and then a rare reward object placed in the level,
// money pickups, and health pickups whose chance grows with the health the player is missing.
// Service() runs these rules on the shared state as the loot service the kinds ask through
// GameState::DropLoot and GameState::DropPickup.
#pragma once

#include "fw/Math.h"

namespace game {

class CollisionGrid;
class LootService;

class LootDrops {
public:
    // One row of the health-drop table: the draw from 250 must exceed Limit to drop Count pickups.
    struct HealthRow {
        int Limit = 0;
        int Count = 0;
        const char* LogLine = nullptr;
    };

    // The first row whose health condition holds, or a row with Count 0 when none does.
    static HealthRow HealthDropRow(int health, int maxHealth);

    // Moves a reward's position 32 units away from each solid neighbour cell (below, above, right,
    // left, in that order, each test seeing the position as already moved). Cells outside the grid
    // are not solid.
    static fw::Vector2 NudgeFromSolid(const CollisionGrid& grid, fw::Vector2 position);

    // The application's loot service (registered by RegisterShellServices).
    static LootService& Service();
};

}  // namespace game
