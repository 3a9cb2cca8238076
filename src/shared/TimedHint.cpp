// The timed map hint: shown by a room or a dialogue action, it tells the player how to open the map
// and lights the pad's map button until the map opens or the hint's time is up.

#include "names/CueNames.h"
#include "names/TextNames.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/MapHint.h"
#include "shared/Notices.h"

namespace game {

namespace {
namespace timed_hint {

constexpr float MapZoom = 2.0f;
constexpr float Milliseconds = 20000.0f;

}  // namespace timed_hint
}  // namespace

void GameState::ShowTimedHint() {
    MapHint* map = MapHintInstance;
    if (map) map->SetMapZoom(timed_hint::MapZoom);
    if (Notices* hud = Notices::Current()) {
        hud->ShowNotification(text::TextMapHintFirst, fw::Color::White());
        if (map) hud->ShowNotification(map->OpenHint(), fw::Color::White());
    }
    PlaySound(cue::CueHint, query::CameraPosition());
    HighlightPadButton(fw::Buttons::Back);
    TimedHintActive = true;
    TimedHintTimer = 0.0f;
}

void GameState::StepTimedHint(int milliseconds) {
    if (TimedHintActive) TimedHintTimer += static_cast<float>(milliseconds);
    const MapHint* map = MapHintInstance;
    const bool mapOpen = map && map->MapOpen();
    if (TimedHintActive && (mapOpen || TimedHintTimer >= timed_hint::Milliseconds)) {
        UnhighlightPadButton(fw::Buttons::Back);
        TimedHintActive = false;
        TimedHintTimer = 0.0f;
    }
}

}  // namespace game
