/*
 * Runs the pause menu's input: an item list at MenuDepth 0 and one page at depth 1, with Page
 * naming the item. Each frame Update lets the achievements view take the input first, then Close,
 * and then the list or the open page. The list opens pages through ChooseItem, while the map opens
 * as a separate view over the still open menu. Open silences the music and Close starts it again,
 * so the two belong together. Notes, items and volumes are read from shared game state, which the
 * sound page also changes.
 */
#include "ui/PauseMenu.h"

#include <algorithm>

#include "fw/AudioCategory.h"
#include "fw/ContentManager.h"
#include "fw/Cue.h"
#include "fw/GestureSample.h"
#include "fw/MediaPlayer.h"
#include "fw/SignedInGamer.h"
#include "fw/TouchPanel.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/TextNames.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "shared/KeyDisplayNames.h"
#include "ui/AchievementsView.h"
#include "ui/MapView.h"
#include "ui/MenuVolume.h"

namespace game {

namespace {
namespace pause_menu {

// The same rectangle as MapView::CloseButton, so the close button keeps its place when the map
// opens over the menu.
const fw::Rectangle CloseButton(1070, 585, 75, 40);
constexpr int ItemLeft = 540;
constexpr int ItemTop = 225;
constexpr int ItemSpacing = 45;
constexpr int ItemWidth = 200;
constexpr int ItemHeight = 40;
// The text log's touch area, both ends included.
constexpr float LogLeft = 165.0f;
constexpr float LogRight = 430.0f;
constexpr float LogTop = 200.0f;
constexpr float LogBottom = 520.0f;
constexpr int LogBottomEdge = 530;  // the last row's bottom when the log is scrolled to its end
const fw::Rectangle MusicUp(770, 315, 70, 30);
const fw::Rectangle MusicDown(700, 315, 70, 30);
const fw::Rectangle SoundUp(770, 360, 70, 30);
const fw::Rectangle SoundDown(700, 360, 70, 30);
constexpr int BlinkPeriodMs = 1000;

// A negative X means no tap this frame, so it is ruled out before the rectangle is tested.
bool Tapped(const fw::Rectangle& r, fw::Vector2 tap) { return tap.X >= 0.0f && r.Contains(tap); }

// Item 2 has its top at 225 + 2 * 45 = 315 and ends at 355, which leaves 5 units to the next item.
fw::Rectangle ItemRect(int item) {
    return fw::Rectangle(ItemLeft, ItemTop + ItemSpacing * item, ItemWidth, ItemHeight);
}

// Without a progress record the count is 0, and the log then has no row to select.
int NoteCount() {
    return GameState::ProgressRecordInstance
               ? static_cast<int>(GameState::ProgressRecordInstance->CollectedNotes.size())
               : 0;
}

int OwnedItemCount() {
    return GameState::ProgressRecordInstance ? static_cast<int>(GameState::ProgressRecordInstance->AcquiredItems.size())
                                             : 0;
}

bool GamerSignedIn() { return GameState::Gamer != nullptr; }

// Menu sounds are played at the player; with no player they come from the camera's position.
fw::Vector2 PlayerAt() {
    return GameState::PlayerInstance ? GameState::PlayerInstance->Position : query::CameraPosition();
}

}  // namespace pause_menu
}  // namespace

PauseMenu::PauseMenu() {
    // Item numbers index this list, and OnPage compares its texts, so the order must match the
    // item constants and two pages must not share a label.
    Labels = {text::TextPauseGameCenter, text::TextPauseTextLog, text::TextPauseMap,
              text::TextPauseItems,      text::TextPauseSound,   ""};
    if (GameState::Content) IconSheet = GameState::Content->LoadTexture(asset::AssetPlayerItemIcons);
}

void PauseMenu::Open() {
    IsOpen = true;
    Page = 0;
    ListSelection = 0;
    ListFirstRow = 0;
    GridSelection = 0;
    GridFirst = 0;
    AwaitedBinding = 0;
    MenuDepth = 0;
    HighlightRow = 0;
    ChoiceIndex = 0;
    RefusalTimer = 0;
    AwaitingKey = false;
    QuitAsked = false;
    AwaitBlinkTime = 0.0f;
    BlinkTimer = 0;
    fw::MediaPlayer::Pause();
}

// The depth is part of the test because Page keeps its value after the menu has gone back to the
// list. The range check comes before Page is used as an index.
bool PauseMenu::OnPage(int item) const {
    // Pages are told apart by their label, as the labels are distinct.
    return MenuDepth == 1 && Page >= 0 && Page < static_cast<int>(Labels.size()) &&
           Labels[static_cast<size_t>(Page)] == Labels[static_cast<size_t>(item)];
}

fw::Rectangle PauseMenu::GridCell(int index) const {
    // Cells are placed relative to the first one shown. The steps of 112 and 104 leave gaps of 22
    // across and 14 down between cells 90 wide and high.
    const int i = index - GridFirst;
    return fw::Rectangle(140 + 112 * (i % GridColumns), 180 + 104 * (i / GridColumns), 90, 90);
}

void PauseMenu::Update(const fw::GameTime& gameTime) {
    BlinkTimer = (BlinkTimer + gameTime.ElapsedGameTime.Milliseconds()) % pause_menu::BlinkPeriodMs;
    // May end a little below zero, for example 10 - 16 = -6, so test it with > 0 and not for
    // equality.
    if (RefusalTimer > 0) RefusalTimer -= gameTime.ElapsedGameTime.Milliseconds();
    const fw::Vector2 tap = InputState::TouchPositions();
    // The achievements view sits over the menu until any back or confirm input dismisses it.
    if (GameState::Gamer && GameState::Gamer->AchievementsViewVisible()) {
        achievementsview::Scroll();
        if (InputState::PausePressed() || InputState::CancelPressed() || InputState::ConfirmPressed() || tap.X >= 0.0f)
            GameState::Gamer->HideAchievements();
        // Returns even when the view was just dismissed, so the same press does not also close the
        // menu.
        return;
    }
    // Close comes before the pages; when it has used the input, the rest of the frame is skipped.
    if (Close(tap)) return;
    if (MenuDepth == 0) {
        ItemList(tap);
        return;
    }
    if (OnPage(ItemTextLog)) {
        TextLogPage(tap);
    } else if (OnPage(ItemGrid)) {
        GridPage(tap);
    } else if (OnPage(ItemSound)) {
        SoundPage(tap);
    }
}

bool PauseMenu::Close(fw::Vector2 tap) {
    // Cancel is the keyboard's and the controller's way back besides the pause action.
    const bool pause = InputState::PausePressed();
    const bool cancel = InputState::CancelPressed();
    if (!pause_menu::Tapped(pause_menu::CloseButton, tap) && !pause && !cancel) return false;
    GameState::PlaySound(cue::CueUiBack, pause_menu::PlayerAt());
    QuitAsked = false;
    if (MenuDepth != 0) {
        // One level back, and Page still names the item just left, so the highlight returns to it.
        // Returning true keeps Update from running the list a second time this frame.
        --MenuDepth;
        HighlightRow = Page;
        // A page falling back to the list still lets the list handle this frame's tap.
        ItemList(tap);
        return true;
    }
    IsOpen = false;
    // Undoes the pause made in Open. The ambience takes its level from the player's setting, so a
    // SoundVolume of 80 sets 0.8.
    fw::MediaPlayer::Resume();
    if (GameState::AmbienceCategory) GameState::AmbienceCategory->SetVolume(GameState::SoundVolume / 100.0f);
    if (GameState::LoopingCue && GameState::LoopingCue->IsPaused()) GameState::LoopingCue->Resume();
    return true;
}

void PauseMenu::ChooseItem(int item) {
    switch (item) {
        case ItemGameCenter:
            // Without a signed-in gamer nothing happens, and the menu stays on the list.
            if (pause_menu::GamerSignedIn()) GameState::Gamer->ShowAchievements();
            break;
        case ItemMap:
            Page = ItemMap;
            // The menu stays open at list level under the map. MapView::Close finds it open and
            // leaves the sound paused, and the list is there again afterwards.
            MenuDepth = 0;
            if (GameState::MapViewInstance) GameState::MapViewInstance->IsOpen = true;
            break;
        default:
            MenuDepth = 1;
            Page = item;
            // Inside a page the highlight counts that page's own rows; the sound page starts on
            // music, row 0.
            HighlightRow = 0;
            break;
    }
}

void PauseMenu::ItemList(fw::Vector2 tap) {
    for (int item = 0; item < ItemCount; ++item) {
        if (MenuDepth != 0) break;  // an item chosen above has opened its page
        if (pause_menu::Tapped(pause_menu::ItemRect(item), tap)) ChooseItem(item);
    }
    // If a tap has just opened a page, the keys of this frame must not act on the list behind it.
    if (MenuDepth != 0) return;
    if (pause_menu::Tapped(pause_menu::ItemRect(ItemQuit), tap)) {
        // Moving the highlight here first ties the quit question to its row, so that moving away
        // by keys withdraws it.
        HighlightRow = ItemQuit;
        ChooseQuit();
        return;
    }
    const int row = HighlightRow;
    if (InputState::DownTapped()) HighlightRow = (HighlightRow + 1) % ListRows;
    // Adding ListRows - 1 steps back without going negative: from row 0 the remainder is the last
    // row.
    if (InputState::UpTapped()) HighlightRow = (HighlightRow + ListRows - 1) % ListRows;
    // The question goes with the highlight: moving away takes it back.
    if (HighlightRow != row) QuitAsked = false;
    if (!InputState::ConfirmPressed()) return;
    if (HighlightRow == ItemQuit)
        ChooseQuit();
    else
        ChooseItem(std::clamp(HighlightRow, 0, ItemCount - 1));
}

// The first choice asks, the second leaves: the slot is saved as quitting saves it (when the story
// has begun), and play goes back to the title, from whose menu the game is quit.
void PauseMenu::ChooseQuit() {
    if (!QuitAsked) {
        QuitAsked = true;
        GameState::PlaySound(cue::CueUiSelect, pause_menu::PlayerAt());
        return;
    }
    // The question is cleared before leaving, so it is not still pending if this menu is used
    // again.
    QuitAsked = false;
    IsOpen = false;
    if (GameState::SaveServiceInstance) GameState::SaveProgress();
    // This just sets a request; the menu itself does not change screens.
    GameState::BackToTitleRequest = true;
}

void PauseMenu::ClampListScroll() {
    ListScroll = std::min(ListScroll, ListScrollTop);
    // ListScroll is the y of the first row's top. Twenty rows of 40, for example, may rise to 530
    // - 800 = -270, which puts the last row's bottom at 530. For a log with no notes this bound
    // would push the list down to 530, so both callers first check that the count is above
    // ListScrollsAbove.
    ListScroll = std::max(ListScroll, pause_menu::LogBottomEdge - ListRowHeight * pause_menu::NoteCount());
}

void PauseMenu::TextLogPage(fw::Vector2 tap) {
    const int count = pause_menu::NoteCount();
    if (count > ListScrollsAbove && fw::TouchPanel::IsGestureAvailable()) {
        const fw::GestureSample gesture = fw::TouchPanel::ReadGesture();
        if (gesture.GestureType == fw::GestureType::FreeDrag) {
            ListScroll += static_cast<int>(gesture.Delta.Y);
            ClampListScroll();
        }
    }
    if (tap.X >= pause_menu::LogLeft && tap.X <= pause_menu::LogRight && tap.Y >= pause_menu::LogTop &&
        tap.Y <= pause_menu::LogBottom) {
        // Removing the scroll turns the screen position into a distance from the first row: a tap
        // at 290 with the scroll at 200 and rows of 40 gives 90 / 40 = row 2. Taps past the last
        // note select nothing.
        const int row = static_cast<int>(tap.Y - static_cast<float>(ListScroll)) / ListRowHeight;
        if (row >= 0 && row < count) ListSelection = row;
    }
    // Keys and controller: the selection moves a row and the log follows it.
    int step = 0;
    if (InputState::DownTapped()) step = 1;
    // Up is read after down and wins when both are tapped in one frame.
    if (InputState::UpTapped()) step = -1;
    if (step == 0 || count == 0) return;
    ListSelection = std::clamp(ListSelection + step, 0, count - 1);
    if (count > ListScrollsAbove) {
        // The selected row's top on screen. The log scrolls just far enough to show it: with rows
        // of 40 the lowest allowed top is 490, so a row at 510 shifts the log up by 20.
        const int y = ListScroll + ListRowHeight * ListSelection;
        if (y < ListScrollTop) ListScroll += ListScrollTop - y;
        if (y > pause_menu::LogBottomEdge - ListRowHeight)
            ListScroll -= y - (pause_menu::LogBottomEdge - ListRowHeight);
        ClampListScroll();
    }
}

void PauseMenu::GridPage(fw::Vector2 tap) {
    const int count = pause_menu::OwnedItemCount();
    if (tap.X >= 0.0f) {
        // Stops at the last cell shown or the last owned item, whichever comes first, so taps on
        // empty cells change nothing.
        for (int i = GridFirst; i < GridFirst + GridCells && i < count; ++i)
            if (GridCell(i).Contains(tap)) GridSelection = i;
    }
    int step = 0;
    if (InputState::RightTapped()) step = 1;
    if (InputState::LeftTapped()) step = -1;
    if (InputState::DownTapped()) step = GridColumns;
    if (InputState::UpTapped()) step = -GridColumns;
    // The selection is one running index, so left from the start of a row goes to the end of the
    // row above. A move beyond the owned items is refused instead of clamped, so down from the
    // last row stays put.
    const int next = GridSelection + step;
    if (step != 0 && next >= 0 && next < count) GridSelection = next;
}

namespace {
namespace pause_menu {

// One menu step of a volume, up or down by the step's sign.
int VolumeStep(int sign) { return sign > 0 ? PauseMenu::VolumeStep : -PauseMenu::VolumeStep; }

}  // namespace pause_menu
}  // namespace

void PauseMenu::ChangeMusic(int step) {
    // The sign of step gives the direction and PauseMenu::VolumeStep the size. A step of 0 keeps
    // the volume and just applies it to the category again.
    if (step != 0) GameState::MusicVolume = menu::SteppedVolume(GameState::MusicVolume, pause_menu::VolumeStep(step));
    if (GameState::MusicCategory) GameState::MusicCategory->SetVolume(GameState::MusicVolume / 100.0f);
}

void PauseMenu::ChangeSound(int step) {
    if (step != 0) GameState::SoundVolume = menu::SteppedVolume(GameState::SoundVolume, pause_menu::VolumeStep(step));
    // One setting drives two categories, so both must be updated for ambience and effects to stay
    // at the same level.
    if (GameState::AmbienceCategory) GameState::AmbienceCategory->SetVolume(GameState::SoundVolume / 100.0f);
    if (GameState::SoundCategory) GameState::SoundCategory->SetVolume(GameState::SoundVolume / 100.0f);
}

void PauseMenu::SoundPage(fw::Vector2 tap) {
    // Tapping changes a volume without moving the highlight, so the keys keep acting on the row
    // they had.
    if (pause_menu::Tapped(pause_menu::MusicUp, tap)) ChangeMusic(1);
    if (pause_menu::Tapped(pause_menu::MusicDown, tap)) ChangeMusic(-1);
    if (pause_menu::Tapped(pause_menu::SoundUp, tap)) ChangeSound(1);
    if (pause_menu::Tapped(pause_menu::SoundDown, tap)) ChangeSound(-1);
    // Keys and controller: up and down pick the row, left and right change it.
    if (InputState::UpTapped() || InputState::DownTapped()) HighlightRow = HighlightRow == 0 ? 1 : 0;
    int step = 0;
    if (InputState::RightTapped()) step = 1;
    if (InputState::LeftTapped()) step = -1;
    if (step == 0) return;
    // Row 0 is music and the other row is sound, matching the two-way switch above.
    if (HighlightRow == 0) {
        ChangeMusic(step);
    } else {
        ChangeSound(step);
    }
}

std::string PauseMenu::KeyDisplayName(const std::string& keyName) const { return KeyDisplayNames::Lookup(keyName); }

}  // namespace game
