// The statics of the shared-state list that belong to the shared layer (the game-wide state, the
// input's and the virtual resolution's), defined with their start-up values, and the shared state's
// small answers. The one reset of them all is the application's (MainGame::ResetSharedState).

#include "shared/GameState.h"

#include <atomic>
#include <cmath>

#include "fw/ExtendedGamepad.h"
#include "fw/GameController.h"
#include "level/Level.h"
#include "progress/SlotSummary.h"
#include "shared/InputState.h"
#include "shared/VirtualResolution.h"

namespace game {

#define MAIN_GAME_STATE(Type, Name, ...) decltype(GameState::Name) GameState::Name{__VA_ARGS__};
#define INPUT_STATE(Type, Name, ...) decltype(InputState::Name) InputState::Name{__VA_ARGS__};
#define RESOLUTION_STATE(Type, Name, ...) decltype(VirtualResolution::Name) VirtualResolution::Name{__VA_ARGS__};
#include "shared/SharedStateList.h"

std::string GameState::CurrentLevelName() {
    const std::shared_ptr<Level> level = CurrentLevel;
    return level ? level->Name : std::string();
}

fw::Vector2 GameState::DirectionFromAngle(float angle) { return {std::sin(angle), -std::cos(angle)}; }

}  // namespace game
