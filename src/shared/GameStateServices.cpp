// The GameState requests that the application carries out, each handed to the service the
// application registered (shell/Services), so the layers that ask need nothing of it.
#include "shared/GameState.h"
#include "shared/LootService.h"

namespace game {

void GameState::DropLoot(int rolls, fw::Vector2 position) { LootServiceInstance->DropLoot(rolls, position); }

void GameState::DropPickup(int count, fw::Vector2 position) { LootServiceInstance->DropPickup(count, position); }

}  // namespace game
