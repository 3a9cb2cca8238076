/*
 * Plays the refusal cue at a given place and, for the full message, adds a coloured notice.
 */
#include "objects/ShutWay.h"

#include "names/CueNames.h"
#include "names/TextNames.h"
#include "shared/GameState.h"
#include "shared/Notices.h"

namespace game::shutway {

void Buzz(fw::Vector2 at) { GameState::PlaySound(cue::CueElevatorRefuse, at); }

void Tell(fw::Vector2 at) {
    Buzz(at);
    // Without a current Notices only the buzz is heard.
    if (Notices* notices = Notices::Current()) notices->ShowNotification(text::TextWayShut, NoticeColour);
}

}  // namespace game::shutway
