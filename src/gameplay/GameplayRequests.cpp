// What a frame of play asks for by key: the pause menu and the map, the editor modes, the developer chords.
#include <array>
#include <cmath>
#include <string>

#include "dialogue/SpeechBubble.h"
#include "fw/AudioCategory.h"
#include "fw/Cue.h"
#include "fw/MediaPlayer.h"
#include "fw/TouchPanel.h"
#include "gameplay/EditorMode.h"
#include "gameplay/GameplayScreen.h"
#include "level/Level.h"
#include "names/CueNames.h"
#include "names/LevelNames.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/TextTable.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "ui/CreditsSequence.h"
#include "ui/MapView.h"
#include "ui/PauseMenu.h"
#include "world/AreaMap.h"
#include "world/LevelReader.h"

namespace game {

namespace {
namespace gameplay_requests {

// The two levels of the ending, where neither pause nor the map opens.
bool PauseFreeLevel(const std::string& name) {
    return name == levelname::LevelNameFinale || name == levelname::LevelNameCredits;
}

// With the plus key, the ending, the credits, every note shown or collected; with 1 held, a digit
// jumps to a level.
void PlusAndOneChords() {
    // Only records the switch. A second call in the same frame overwrites the level name, so the
    // later chord wins. PlayerStep holds the player still while SwitchPending is set.
    auto request = [](const char* level) {
        GameState::SwitchPending = true;
        GameState::NextLevelName = level;
        GameState::NextEntryId = 0;
    };
    if (InputState::KeyDown(fw::Keys::OemPlus)) {
        if (InputState::KeyPressed(fw::Keys::D1)) {
            if (GameState::CreditsInstance) GameState::CreditsInstance->Stop();
            request(levelname::LevelNameFinale);
        } else if (InputState::KeyPressed(fw::Keys::D2)) {
            request(levelname::LevelNameCredits);
        } else if (InputState::KeyPressed(fw::Keys::I)) {
            // Numbers for which Build returns false are skipped, and without a speech bubble the
            // loop ends at once. With lines added, the bubble then owns the following frames
            // through ModalFrame.
            for (int n = 1; n <= 104 && GameState::SpeechBubbleInstance; ++n) {
                std::string title;
                std::string text;
                if (TextTable::Build(n, title, text))
                    GameState::SpeechBubbleInstance->AddLine(title, text, query::CameraPosition());
            }
        } else if (InputState::KeyPressed(fw::Keys::O) && GameState::ProgressRecordInstance) {
            auto& ids = GameState::ProgressRecordInstance->CollectedNotes;
            // Emptied first, so that the list ends up holding each number from 1 to 104 exactly
            // once, whatever was collected before.
            ids.clear();
            for (int n = 1; n <= 104; ++n) ids.push_back(n);
        }
    }
    // Checked apart from the plus key: with plus and 1 both held, a fresh 2 first asks for the
    // credits above and then for LevelNameStart here, which replaces it.
    if (InputState::KeyDown(fw::Keys::D1)) {
        // Every pressed digit asks; the last one wins.
        static constexpr struct {
            fw::Keys Key;
            const char* Level;
        } jumps[] = {{fw::Keys::D2, levelname::LevelNameStart},  {fw::Keys::D3, levelname::LevelNameArea1A},
                     {fw::Keys::D4, levelname::LevelNameArea1B}, {fw::Keys::D5, levelname::LevelNameArea2A},
                     {fw::Keys::D6, levelname::LevelNameArea2B}, {fw::Keys::D7, levelname::LevelNameArea3A},
                     {fw::Keys::D8, levelname::LevelNameArea4A}, {fw::Keys::D9, levelname::LevelNameDevStart}};
        for (const auto& jump : jumps) {
            if (InputState::KeyPressed(jump.Key)) request(jump.Level);
        }
    }
}

}  // namespace gameplay_requests
}  // namespace

// Runs in NormalFrame ahead of EntityPass, so the frame that opens a menu still plays to its end;
// ModalFrame hands the next one to the menu or the map.
void GameplayScreen::PauseAndMapRequests() {
    const Level* level = GameState::CurrentLevel.get();
    if (GameState::BossDefeatFlag || EditorModeOn() || !level || gameplay_requests::PauseFreeLevel(level->Name)) return;
    const fw::Vector2 at = GameState::PlayerInstance ? GameState::PlayerInstance->Position : fw::Vector2(0.0f, 0.0f);
    auto silence = [&] {
        if (GameState::AmbienceCategory) GameState::AmbienceCategory->SetVolume(0.0f);
        // The pressing touch must not stay held into the menu.
        fw::TouchPanel::ReleaseAll();
        // Only a playing cue is paused; one that the weapon wheel or an earlier menu already
        // paused is left as it is.
        if (GameState::LoopingCue && GameState::LoopingCue->IsPlaying()) GameState::LoopingCue->Pause();
        GameState::PlaySound(cue::CueUiSelect, at);
    };
    // A controller unplugged in play pauses it, as its player can no longer steer.
    if (InputState::PausePressed() || InputState::KeyPressed(fw::Keys::Escape) || InputState::ControllerUnplugged) {
        silence();
        // The map is framed for the pause menu too, because ModalFrame can show it while pause is
        // open.
        FrameAreaMap();
        if (GameState::PauseMenuInstance) GameState::PauseMenuInstance->Open();
    }
    // The map pauses play, not the music.
    if (InputState::MapPressed()) {
        silence();
        if (GameState::MapViewInstance) GameState::MapViewInstance->IsOpen = true;
        FrameAreaMap();
    }
}

void GameplayScreen::EditorKeys() {
    // F1 to F4 in the order of EditorModes.
    static constexpr fw::Keys ModeKeys[] = {fw::Keys::F1, fw::Keys::F2, fw::Keys::F3, fw::Keys::F4};
    // The index is shared with ModeKeys, so EditorModeCount must not exceed its four keys. Empty
    // slots are skipped.
    const std::array<EditorMode*, EditorModeCount> modes = EditorModes();
    for (size_t k = 0; k < modes.size(); ++k) {
        EditorMode* m = modes[k];
        if (!m || !InputState::KeyPressed(ModeKeys[k])) continue;
        // The selection is dropped on switching off as well as on, while the clipboards further
        // down are emptied only when a mode is switched on.
        GameState::EditorSelection.clear();
        GameState::EditorSelectionIndex = -1;
        if (m->Enabled) {
            m->Enabled = false;
            continue;
        }
        // State 1 moves on to 2 rather than 0, the state at which F12 empties the trail, so the
        // points gathered so far are kept.
        if (GameState::PlayerInstance && GameState::PlayerInstance->TrailOn == 1)
            GameState::PlayerInstance->TrailOn = 2;
        GameState::SceneryClipboard.clear();
        GameState::DecorClipboard.clear();
        GameState::LevelObjectClipboard.clear();
        GameState::EnemyClipboard.clear();
        // The mode takes over the view of the mode that was on, or starts at the camera.
        bool taken = false;
        // At most one mode is on through these keys, so the search stops at the first. If F1 and
        // F2 are pressed in one frame with all modes off, F1's mode starts at the camera, then
        // F2's takes its view and switches it off.
        for (EditorMode* other : modes) {
            if (other == m || !other || !other->Enabled) continue;
            other->Enabled = false;
            m->ViewPosition = other->ViewPosition;
            m->HomeView = other->HomeView;
            m->Zoom = other->Zoom;
            taken = true;
            break;
        }
        if (!taken) {
            m->ViewPosition = query::CameraPosition();
            m->HomeView = m->ViewPosition;
            m->Zoom = 1.0f;
        }
        m->Enabled = true;
    }
    if (InputState::KeyPressed(fw::Keys::Tab)) TabFlag = !TabFlag;
}

// Called after EntityPass and PlayerStep, so replacing the level here cannot pull its lists from
// under their loops; LateUpdates already sees the new one.
void GameplayScreen::DeveloperChords() {
    Player* player = GameState::PlayerInstance.get();
    gameplay_requests::PlusAndOneChords();
    if (InputState::KeyPressed(fw::Keys::F6) && GameState::CurrentLevel) {
        // Rebuilt here on the frame thread, from the file as it is now.
        if (auto fresh = LevelReader::Load(GameState::CurrentLevel->Name)) {
            // Must come before the assignment, while CurrentLevel is still the old level. A failed
            // load skips both and keeps the old level in play.
            fresh->KeepRoomRulesOf(*GameState::CurrentLevel);
            GameState::CurrentLevel = fresh;
        }
    }
    // This key only sets the flag. While it is set, ModalFrame ends the frame before NormalFrame,
    // so this function is not reached again until other code clears it.
    if (InputState::KeyPressed(fw::Keys::F8)) GameState::DebugFreeze = true;
    if (InputState::KeyPressed(fw::Keys::F10)) {
        if (fw::MediaPlayer::State() == fw::MediaState::Playing) {
            fw::MediaPlayer::Pause();
        } else {
            fw::MediaPlayer::Resume();
        }
    }
    if (InputState::KeyPressed(fw::Keys::F11)) GameState::DebugMarker = !GameState::DebugMarker;
    if (!player) return;
    if (InputState::KeyPressed(fw::Keys::F12)) {
        // Steps 0, 1, 2 and back to 0; the points are dropped only on the return to 0.
        player->TrailOn = (player->TrailOn + 1) % 3;
        if (player->TrailOn == 0) player->Trail.clear();
    }
    if (InputState::KeyPressed(fw::Keys::T)) {
        player->Energy = player->MaxEnergy;
        player->Health = player->MaxHealth;
        player->Throwables = player->MaxThrowables;
    }
}

// Centres the map view between the current room and the objective, and zooms out the farther apart
// they lie.
void GameplayScreen::FrameAreaMap() {
    AreaMap* map = GameState::AreaMapInstance.get();
    const Level* level = GameState::CurrentLevel.get();
    if (!map || !level) return;
    fw::Point here(0, 0);
    fw::Point goal(0, 0);
    for (const MapRoom& room : map->Rooms) {
        const fw::Point centre(static_cast<int>(room.Position.X) + static_cast<int>(room.Size.X) / 2,
                               static_cast<int>(room.Position.Y) + static_cast<int>(room.Size.Y) / 2);
        if (AreaMap::IsCurrent(room, level->Name)) {
            here = centre;
            // Without an objective the goal is the current room itself. An objective found earlier
            // in the list is kept, unless its centre is (0, 0), which counts as unset; among
            // several objectives the last one wins.
            if (goal.X == 0 && goal.Y == 0) goal = here;
        }
        if (AreaMap::IsObjective(room)) goal = centre;
    }
    // The midpoint, rounded toward the smaller coordinate.
    auto mid = [](int a, int b) { return a > b ? b + (a - b) / 2 : a + (b - a) / 2; };
    // For 10 and 15 this gives 12, and for -3 and 0 it gives -2, where halving the plain sum would
    // give -1.
    map->View.X = mid(here.X, goal.X);
    map->View.Y = mid(here.Y, goal.Y);
    const float dx = static_cast<float>(here.X - goal.X);
    const float dy = static_cast<float>(here.Y - goal.Y);
    const float d = std::sqrt(dx * dx + dy * dy);
    if (GameState::MapViewInstance) {
        // The bounds are exclusive: offsets of 120 and 160 give a distance of 200, which falls to
        // 2.6, not 3.2. With the goal in the current room the distance is 0 and the zoom is the
        // closest, 3.8.
        GameState::MapViewInstance->Zoom = d < 100.0f   ? 3.8f
                                           : d < 200.0f ? 3.2f
                                           : d < 300.0f ? 2.6f
                                           : d < 400.0f ? 2.0f
                                                        : 1.4f;
    }
}

}  // namespace game
