/*
 * Checks that one call to MainGame::ResetSharedState returns static state spread over several
 * owners, from MainGame and InputState to the fw classes, to known start-up values. The tests
 * change or use up some of that state, call the reset, then read the state back directly or
 * through a call that depends on it.
 */
#include <gtest/gtest.h>

#include "dialogue/DialogueScripts.h"
#include "fw/MediaPlayer.h"
#include "fw/TouchPanel.h"
#include "player/Player.h"
#include "shared/InputState.h"
#include "shared/Notices.h"
#include "shared/VirtualResolution.h"
#include "shell/MainGame.h"
#include "shell/SplashScreen.h"
#include "ui/Hud.h"
#include "ui/MapView.h"

namespace {

using game::InputState;
using game::MainGame;

TEST(SharedStateTest, TheResetPutsEveryOwnersStateBackToItsStartUpValue) {
    // Every value set here differs from the one expected after the reset, so a field the reset
    // skips fails its own check.
    MainGame::SwitchPending = false;
    MainGame::MenuOptionFlag = false;
    MainGame::FixedLevelViewPosition = {1.0f, 2.0f};
    MainGame::CueSequenceNames.clear();
    MainGame::PlayerInstance = std::make_shared<game::Player>();
    MainGame::VirtualResolutionInstance = std::make_shared<game::VirtualResolution>(nullptr);
    auto splash = game::SplashScreen::Instance(nullptr);
    InputState::JumpKey = fw::Keys::Q;
    InputState::ControllerPausePending = true;
    game::VirtualResolution::RebuildCount = 7;
    game::DialogueScripts::RunCount = 3;
    fw::TouchPanel::DisplayWidth = 1024;
    fw::MediaPlayer::SetIsRepeating(true);

    MainGame::ResetSharedState();

    EXPECT_TRUE(MainGame::SwitchPending);
    EXPECT_TRUE(MainGame::MenuOptionFlag);
    EXPECT_EQ(MainGame::FixedLevelViewPosition, fw::Vector2(500.0f, 500.0f));
    // Start-up is one empty string, not the empty list that clear() left above.
    EXPECT_EQ(MainGame::CueSequenceNames, std::vector<std::string>{std::string()});
    EXPECT_EQ(MainGame::PlayerInstance, nullptr);
    EXPECT_EQ(MainGame::VirtualResolutionInstance, nullptr);
    // Existing has to be asked before Instance, which supplies a new screen and would hide whether
    // the old one was dropped.
    EXPECT_EQ(game::SplashScreen::Existing(), nullptr);
    EXPECT_NE(game::SplashScreen::Instance(nullptr), splash);  // a fresh screen
    EXPECT_EQ(InputState::JumpKey, fw::Keys::Z);
    EXPECT_FALSE(InputState::ControllerPausePending);
    EXPECT_EQ(game::VirtualResolution::RebuildCount, 0);
    EXPECT_EQ(game::DialogueScripts::RunCount, 0);
    EXPECT_EQ(fw::TouchPanel::DisplayWidth, 0);
    EXPECT_FALSE(fw::MediaPlayer::IsRepeating());
}

// The list puts the services' registrations back to none with the rest; the reset registers the
// application's again, so a test that cleared one leaves the next the same services.
TEST(SharedStateTest, TheResetRegistersTheApplicationsServicesAgain) {
    MainGame::MapHintInstance = nullptr;
    MainGame::NoticesSourceInstance = nullptr;
    MainGame::ResetSharedState();
    // ShowTimedHint's results are read from these two objects, so both must be in place before the
    // call.
    MainGame::MapViewInstance = std::make_shared<game::MapView>();
    MainGame::HudInstance = std::make_shared<game::Hud>();
    MainGame::ShowTimedHint();
    EXPECT_FLOAT_EQ(MainGame::MapViewInstance->Zoom, 2.0f);
    EXPECT_EQ(game::Notices::Current(), MainGame::HudInstance.get());
    EXPECT_EQ(MainGame::HudInstance->Notifications.size(), 2u);  // the hint's two lines
}

TEST(SharedStateTest, TheSharedGeneratorRestartsFromTheSameSeed) {
    MainGame::ResetSharedState();
    const int first = MainGame::SharedRandom.Next();
    // This second draw moves the generator on; without the reset below, the next draw would be the
    // third of the sequence, not the first.
    MainGame::SharedRandom.Next();
    MainGame::ResetSharedState();
    EXPECT_EQ(MainGame::SharedRandom.Next(), first);
}

}  // namespace
