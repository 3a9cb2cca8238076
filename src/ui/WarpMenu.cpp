/*
 * Lets the player pick one of eight destinations on a map and requests the journey there. Listed
 * is the gate: a destination must be unlocked and its level not shut by the story. Update takes a
 * tap first, then lets StepSelection move the selection, then handles confirm and cancel, all
 * sharing Selected and IsOpen. Travel closes the menu, flags the player and leaves the level name
 * and entry in GameState; it loads nothing itself. MarkedDestination works apart from the
 * selection and answers from a story beat.
 */
#include "ui/WarpMenu.h"

#include "fw/ContentManager.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "player/Player.h"
#include "progress/StoryRooms.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "world/LevelEntry.h"

namespace game {

namespace {
namespace warp_menu {

const fw::Rectangle CloseButton(1090, 592, 75, 40);
constexpr float ScreenMiddleX = 640.0f;
constexpr float ScreenMiddleY = 360.0f;
constexpr int ButtonInset = 15;

void PlayCue(const char* name) { GameState::PlaySound(name, query::CameraPosition()); }

}  // namespace warp_menu
}  // namespace

WarpMenu::WarpMenu() {
    using namespace levelname;
    // The names, titles, offsets and unlock flags are parallel lists under one destination index.
    // MarkedDestination uses the same indexes as plain numbers, so reordering one list means
    // changing the others and those numbers too.
    LevelNames = {LevelNameWarpRoom1, LevelNameWarpRoom2, LevelNameWarpRoom3, LevelNameWarpRoom4,
                  LevelNameWarpRoom5, LevelNameWarpRoom6, LevelNameWarpRoom7, LevelNameWarpRoom8};
    DisplayNames = {text::TextWarpName1, text::TextWarpName2, text::TextWarpName3, text::TextWarpName4,
                    text::TextWarpName5, text::TextWarpName6, text::TextWarpName7, text::TextWarpName8};
    IconOffsets = {fw::Vector2(72.0f, -95.0f),   fw::Vector2(132.0f, -3.0f),   fw::Vector2(257.0f, 104.0f),
                   fw::Vector2(-243.0f, -83.0f), fw::Vector2(-108.0f, -15.0f), fw::Vector2(-284.0f, 77.0f),
                   fw::Vector2(-164.0f, 97.0f),  fw::Vector2(-88.0f, 133.0f)};
    // Every start of play replaces these with the slot's flags.
    Unlocked = {};
    if (GameState::Content) {
        MapTexture = GameState::Content->LoadTexture(asset::AssetWarpMap);
        IconTexture = GameState::Content->LoadTexture(asset::AssetWarpIcons);
    }
}

fw::Rectangle WarpMenu::Button(int destination) const {
    // The offset runs from the screen's middle to a point inside the button, and the inset steps
    // back to its top left corner. Destination 0 gives x = 640 + 72 - 15 = 697 and y = 360 - 95 -
    // 15 = 250.
    const fw::Vector2 offset = IconOffsets[static_cast<size_t>(destination)];
    const int x = static_cast<int>(static_cast<double>(warp_menu::ScreenMiddleX) + offset.X) - warp_menu::ButtonInset;
    const int y = static_cast<int>(static_cast<double>(warp_menu::ScreenMiddleY) + offset.Y) - warp_menu::ButtonInset;
    return fw::Rectangle(x, y, ButtonSize, ButtonSize);
}

bool WarpMenu::Listed(int destination) const {
    // Checked before the cast, since a negative index would become a huge unsigned one.
    if (destination < 0 || destination >= DestinationCount) return false;
    const auto i = static_cast<size_t>(destination);
    return Unlocked[i] && !story::ShutNow(LevelNames[i]);
}

// Gives the destination that story beat p points to, or -1 for none. Shutting is judged at p, not
// at the present beat as in Listed. Only destinations 1 and 6 depend on their unlock flags here,
// so a marked destination is not necessarily a listed one.
int WarpMenu::MarkedDestination(int p) const {
    using B = StoryBeat;
    const auto open = [this, p](int d) { return !story::ShutAt(LevelNames[static_cast<size_t>(d)], p); };
    int marked = -1;
    if (p == B::SentBackThroughTheTunnels || p == B::MountainShook || p == B::SentBackToTheWorkshop)
        marked = 0;
    else if (p >= B::SentToTheFirstWarp && p <= B::CoreFightStarted)
        marked = Unlocked[6] && open(6) ? 6 : 5;
    else if (p >= B::TurretYardPassed && p <= B::BeamFightEnding)
        marked = 3;
    else if (p < B::ForgeGuardianDefeated && Unlocked[1])
        marked = 1;
    else if (p == B::CoreGuardianDefeated)
        marked = 7;
    // The chosen destination is dropped if the story shuts it at p; no other is tried in its
    // place.
    return marked >= 0 && open(marked) ? marked : -1;
}

void WarpMenu::Update(const fw::GameTime& gameTime) {
    BlinkTimer += gameTime.ElapsedGameTime.Milliseconds();
    // Subtracting the period instead of zeroing the timer carries the leftover milliseconds into
    // the next blink.
    if (BlinkTimer > BlinkPeriodMs - 1) BlinkTimer -= BlinkPeriodMs;
    const fw::Vector2 tap = InputState::TouchPositions();
    if (tap.X >= 0.0f) {
        for (int i = 0; i < DestinationCount; ++i) {
            if (!Listed(i) || !Button(i).Contains(tap)) continue;
            // The first tap on a destination selects it and a second one travels, so a single
            // stray tap does not leave the level.
            if (Selected == i) {
                Travel();
            } else {
                warp_menu::PlayCue(cue::CueWarpSelect);
                Selected = i;
            }
            break;
        }
        if (warp_menu::CloseButton.Contains(tap)) {
            IsOpen = false;
            warp_menu::PlayCue(cue::CueWarpClose);
        }
    }
    StepSelection();
    if (InputState::ConfirmPressed()) Travel();
    // Travel or the close button may have closed the menu earlier in this frame; cancel must not
    // then sound the close cue as well.
    if (IsOpen && InputState::CancelPressed()) {
        IsOpen = false;
        warp_menu::PlayCue(cue::CueWarpClose);
    }
}

void WarpMenu::StepSelection() {
    if (InputState::DownTapped() || InputState::RightTapped()) {
        warp_menu::PlayCue(cue::CueWarpSelect);
        ++Selected;
        if (Selected > DestinationCount - 1) Selected = 0;
        // Going forward, an unlisted destination sends the selection back to the first: with only
        // 0 to 2 listed, a step from 2 lands on 0.
        if (!Listed(Selected)) Selected = 0;
    } else if (InputState::UpTapped() || InputState::LeftTapped()) {
        warp_menu::PlayCue(cue::CueWarpSelect);
        --Selected;
        if (Selected < 0) {
            // The highest listed destination; with none listed the selection stays at 0.
            Selected = 0;
            // The search stops at 1 because 0 is already set as the fallback.
            for (int i = DestinationCount - 1; i >= 1; --i) {
                if (Listed(i)) {
                    Selected = i;
                    break;
                }
            }
        }
    }
}

void WarpMenu::Travel() {
    if (Selected < 0 || Selected >= DestinationCount) return;
    const std::string& name = LevelNames[static_cast<size_t>(Selected)];
    // A destination the menu does not list (the selection rests on the first one while it is not) is
    // nowhere to go.
    if (!Listed(Selected) || (GameState::CurrentLevel && GameState::CurrentLevel->Name == name)) {
        // The level being played is refused as well. The menu stays open, so another destination
        // can be chosen.
        warp_menu::PlayCue(cue::CueWarpRefuse);
        return;
    }
    IsOpen = false;
    warp_menu::PlayCue(cue::CueWarpTravel);
    if (Player* p = GameState::PlayerInstance.get()) {
        p->Warping = true;
        // Where a failed load puts him back: on the floor under the station he rises from.
        p->WarpOrigin = fw::Vector2(p->WarpTarget.X, p->Position.Y);
    }
    // The current level is still in place when Travel returns; these two values carry the request
    // onward.
    GameState::NextEntryId = LevelEntry::EntryWarp;
    GameState::NextLevelName = name;
}

}  // namespace game
