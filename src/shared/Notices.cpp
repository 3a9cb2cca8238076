/*
 * Fetches the HUD's notices through the registered source, asked anew each call.
 */
#include "shared/Notices.h"

#include "shared/GameState.h"

namespace game {

Notices* Notices::Current() {
    const NoticesSource* source = GameState::NoticesSourceInstance;
    return source ? source->HudNotices() : nullptr;
}

}  // namespace game
