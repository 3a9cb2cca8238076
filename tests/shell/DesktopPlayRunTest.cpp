// The game in this process as a desktop player with a controller meets it: the d-pad walks him and
// moves the title's menu, a controller pulled out in play pauses it, F11 switches the screen mode so
// that the setting, the device and the settings file agree, and the title's menu frame stays cheap.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "fw/FillMeter.h"
#include "fw/GraphicsDevice.h"
#include "fw/GraphicsDeviceManager.h"
#include "fw/Input.h"
#include "fw/Storage.h"
#include "names/SaveNames.h"
#include "shared/InputState.h"
#include "shell/SaveFolder.h"
#include "ui/PauseMenu.h"

namespace game {
namespace {

class DesktopPlayRunTest : public test::InProcessRun {
public:
    DesktopPlayRunTest() : InProcessRun("shell-desktop-play") {}

    // A control of the injected controller held for this many frames, then let go.
    void Hold(const char* control, int frames) {
        fw::input::ControllerButton(control, true);
        Steps(frames);
        fw::input::ControllerButton(control, false);
        Step();
    }
};

// The title's menu answers the d-pad as it does the arrows; in play, d-pad Right held a second and
// a half walks the player well to the right, as the stick would.
TEST_F(DesktopPlayRunTest, TheDPadMovesTheMenuAndThePlayer) {
    ASSERT_TRUE(StartTitle(4));
    ASSERT_TRUE(StepUntil([&] { return OnPage(TitleScreen::PageMainMenu); }, ScreenFrameLimit));
    fw::input::ControllerConnected(true);
    Step();  // a controller's first frame counts no press
    const int before = Title().mainMenuIndex;
    for (int press = 0; press < 2; ++press) Hold("dpdown", 2);
    EXPECT_EQ(Title().mainMenuIndex, (before + 2) % 3);

    fw::input::ControllerConnected(false);
    Step();
    {
        const Unseen unseen(game);
        Title().StartNewGame();
        ASSERT_TRUE(StepUntil([&] { return Playing() && !MainGame::PlayerInstance->Warping; }, ScreenFrameLimit));
    }
    fw::input::ControllerConnected(true);
    Step();
    const float x = MainGame::PlayerInstance->Position.X;
    Hold("dpright", 90);
    EXPECT_GT(MainGame::PlayerInstance->Position.X, x + 200.0f);
}

// Pulled out in play, the controller leaves the player paused, not running on with what it held.
TEST_F(DesktopPlayRunTest, AControllerPulledOutInPlayPausesIt) {
    ASSERT_TRUE(StartNewGame(4));
    fw::input::ControllerConnected(true);
    Step();
    fw::input::ControllerButton("dpright", true);
    Steps(10);
    ASSERT_FALSE(MainGame::PauseMenuInstance->IsOpen);
    fw::input::ControllerConnected(false);
    Steps(2);
    EXPECT_TRUE(MainGame::PauseMenuInstance->IsOpen);
    const float x = MainGame::PlayerInstance->Position.X;
    Steps(30);
    EXPECT_EQ(MainGame::PlayerInstance->Position.X, x);
}

// F11 switches the screen mode through the device: the options' setting follows it in the next frame
// and the settings file holds it; a second F11 switches back.
TEST_F(DesktopPlayRunTest, F11SwitchesTheDeviceTheSettingAndTheFileTogether) {
    ASSERT_TRUE(StartTitle(4));
    ASSERT_TRUE(StepUntil([&] { return OnPage(TitleScreen::PageMainMenu); }, ScreenFrameLimit));
    fw::GraphicsDeviceManager& graphics = *MainGame::Graphics;
    const bool start = graphics.IsFullScreen;
    EXPECT_EQ(MainGame::FullScreenSetting, start);
    for (const bool expected : {!start, start}) {
        Tap(fw::Keys::F11);
        MainGame::FinishSaves();
        EXPECT_EQ(graphics.IsFullScreen, expected);
        EXPECT_EQ(MainGame::FullScreenSetting, expected);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(fw::Storage::ReadAllBytes(SaveFolder::SettingsPath(), bytes));
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes[0] != 0, expected);
    }
}

// The title's menu frame writes its picture once: no target cleared and copied over (two screens),
// no clear overlay drawn (two more), no backdrop row drawn that the layers after it hide. Sprites
// and clears together stay under three screens of pixels.
TEST_F(DesktopPlayRunTest, TheTitlesMenuFrameWritesUnderThreeScreensOfPixels) {
    ASSERT_TRUE(StartTitle(4));
    ASSERT_TRUE(StepUntil(
        [&] {
            return OnPage(TitleScreen::PageMainMenu) && Title().revealTime >= 1000.0f &&
                   Title().panelSize.X <= TitleScreen::MainMenuPanelWidth;
        },
        ScreenFrameLimit));
    fw::GraphicsDevice* device = game.Device();
    ASSERT_NE(device, nullptr);
    fw::fillmeter::SetOn(true);
    const uint64_t sprites = fw::fillmeter::Pixels();
    const uint64_t cleared = device->ClearedPixels();
    Step();
    fw::fillmeter::SetOn(false);
    const double screens =
        static_cast<double>(fw::fillmeter::Pixels() - sprites + device->ClearedPixels() - cleared) / (1280.0 * 720.0);
    EXPECT_LT(screens, 3.0) << "sprites " << (fw::fillmeter::Pixels() - sprites) / (1280.0 * 720.0) << " cleared "
                            << (device->ClearedPixels() - cleared) / (1280.0 * 720.0);
    EXPECT_GT(screens, 0.9) << "the picture is still drawn whole";
}

}  // namespace
}  // namespace game
