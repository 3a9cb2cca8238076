// What a foe leaves behind when it dies, as the kinds ask for it: the application (shell/LootDrops)
// implements the rules and registers itself in GameState::LootServiceInstance, so a kind that drops
// loot needs nothing of the application.
#pragma once

#include "fw/Math.h"

namespace game {

class LootService {
public:
    virtual ~LootService() = default;

    // A dead foe's loot at the position: rolls chances of money, now and then a rare reward object,
    // and health pickups while the player is missing health.
    virtual void DropLoot(int rolls, fw::Vector2 position) = 0;
    // Count health pickups thrown up from the position (counted against the level's health drops).
    virtual void DropPickup(int count, fw::Vector2 position) = 0;
};

}  // namespace game
