#include "shared/Notices.h"

#include "shared/GameState.h"

namespace game {

Notices* Notices::Current() { return GameState::HudNoticesLookup ? GameState::HudNoticesLookup() : nullptr; }

}  // namespace game
