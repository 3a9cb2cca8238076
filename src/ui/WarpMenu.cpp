#include "ui/WarpMenu.h"

#include "fw/ContentManager.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "player/Player.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "world/LevelEntry.h"

namespace game {

namespace {

const fw::Rectangle WarpCloseButton(1090, 592, 75, 40);
constexpr float WarpScreenMiddleX = 640.0f;
constexpr float WarpScreenMiddleY = 360.0f;
constexpr int WarpButtonInset = 15;

void WarpCue(const char* name) { GameState::PlaySound(name, query::CameraPosition()); }

}  // namespace

WarpMenu::WarpMenu() {
    using namespace levelname;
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
    const fw::Vector2 offset = IconOffsets[static_cast<size_t>(destination)];
    const int x = static_cast<int>(static_cast<double>(WarpScreenMiddleX) + offset.X) - WarpButtonInset;
    const int y = static_cast<int>(static_cast<double>(WarpScreenMiddleY) + offset.Y) - WarpButtonInset;
    return fw::Rectangle(x, y, ButtonSize, ButtonSize);
}

int WarpMenu::MarkedDestination(int p) const {
    using B = StoryBeat;
    if (p == B::SentBackThroughTheTunnels || p == B::MountainShook || p == B::SentBackToTheWorkshop) return 0;
    if (p >= B::SentToTheFirstWarp && p <= B::CoreFightStarted) return Unlocked[6] ? 6 : 5;
    if (p >= B::TurretYardPassed && p <= B::BeamFightEnding) return 3;
    if (p < B::ForgeGuardianDefeated && Unlocked[1]) return 1;
    if (p == B::CoreGuardianDefeated) return 7;
    return -1;
}

void WarpMenu::Update(const fw::GameTime& gameTime) {
    BlinkTimer += gameTime.ElapsedGameTime.Milliseconds();
    if (BlinkTimer > BlinkPeriodMs - 1) BlinkTimer -= BlinkPeriodMs;
    const fw::Vector2 tap = InputState::TouchPositions();
    if (tap.X >= 0.0f) {
        for (int i = 0; i < DestinationCount; ++i) {
            if (!Unlocked[static_cast<size_t>(i)] || !Button(i).Contains(tap)) continue;
            if (Selected == i) {
                Travel();
            } else {
                WarpCue(cue::CueWarpSelect);
                Selected = i;
            }
            break;
        }
        if (WarpCloseButton.Contains(tap)) {
            IsOpen = false;
            WarpCue(cue::CueWarpClose);
        }
    }
    StepSelection();
    if (InputState::ConfirmPressed()) Travel();
    if (IsOpen && InputState::CancelPressed()) {
        IsOpen = false;
        WarpCue(cue::CueWarpClose);
    }
}

void WarpMenu::StepSelection() {
    if (InputState::DownTapped() || InputState::RightTapped()) {
        WarpCue(cue::CueWarpSelect);
        ++Selected;
        if (Selected > DestinationCount - 1) Selected = 0;
        if (!Unlocked[static_cast<size_t>(Selected)]) Selected = 0;
    } else if (InputState::UpTapped() || InputState::LeftTapped()) {
        WarpCue(cue::CueWarpSelect);
        --Selected;
        if (Selected < 0) {
            // The highest unlocked destination; with none unlocked the selection stays at 0.
            Selected = 0;
            for (int i = DestinationCount - 1; i >= 1; --i) {
                if (Unlocked[static_cast<size_t>(i)]) {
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
    // A locked destination (the selection rests on the first one while it is locked) is nowhere to go.
    if (!Unlocked[static_cast<size_t>(Selected)] ||
        (GameState::CurrentLevel && GameState::CurrentLevel->Name == name)) {
        WarpCue(cue::CueWarpRefuse);
        return;
    }
    IsOpen = false;
    WarpCue(cue::CueWarpTravel);
    if (Player* p = GameState::PlayerInstance.get()) {
        p->Warping = true;
        // Where a failed load puts him back: on the floor under the station he rises from.
        p->WarpOrigin = fw::Vector2(p->WarpTarget.X, p->Position.Y);
    }
    GameState::NextEntryId = LevelEntry::EntryWarp;
    GameState::NextLevelName = name;
}

}  // namespace game
