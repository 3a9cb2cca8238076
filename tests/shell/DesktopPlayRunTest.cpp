// The game in this process as a desktop player with a controller meets it: the d-pad walks him and
// moves the title's menu, a controller pulled out in play pauses it, F11 switches the screen mode so
// that the setting, the device and the settings file agree (also when pressed while the game loads),
// the arrows pan the map whatever the directions are bound to, the pointer hides in play while keys or
// a controller are used, and the title's menu frame stays cheap.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "fw/FillMeter.h"
#include "fw/GraphicsDevice.h"
#include "fw/GraphicsDeviceManager.h"
#include "fw/Input.h"
#include "fw/Mouse.h"
#include "fw/Storage.h"
#include "names/SaveNames.h"
#include "shared/InputState.h"
#include "shell/SaveFolder.h"
#include "shell/SplashScreen.h"
#include "ui/MapView.h"
#include "ui/PauseMenu.h"
#include "world/AreaMap.h"

namespace game {
namespace {

class DesktopPlayRunTest : public test::InProcessRun {
public:
    DesktopPlayRunTest() : InProcessRun("shell-desktop-play") {}

    static constexpr int SplashFrames = 90;  // a second and a half of the splash screen
    static constexpr int PanFrames = 10;     // an arrow held on the map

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

// F11 pressed on the splash screen, a second and a half in, before the content has loaded: the
// window stays as the player switched it when the settings are read at the end of the loading, and
// the settings file holds his choice.
TEST_F(DesktopPlayRunTest, F11PressedWhileTheGameLoadsStaysSwitched) {
    ASSERT_TRUE(StartGame(4));
    fw::GraphicsDeviceManager& graphics = *MainGame::Graphics;
    ASSERT_TRUE(graphics.IsFullScreen) << "a first start is full screen";
    Steps(SplashFrames);
    ASSERT_NE(dynamic_cast<SplashScreen*>(game.CurrentScreen.get()), nullptr) << "still the splash screen";
    ASSERT_FALSE(MainGame::ContentLoaded);
    Tap(fw::Keys::F11);
    ASSERT_FALSE(graphics.IsFullScreen);
    ASSERT_TRUE(StepUntil([&] { return OnTitle(); }, ScreenFrameLimit));
    ASSERT_TRUE(MainGame::ContentLoaded);
    EXPECT_FALSE(graphics.IsFullScreen) << "the settings read at the end of the loading undid the switch";
    EXPECT_FALSE(MainGame::FullScreenSetting);
    MainGame::FinishSaves();
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(fw::Storage::ReadAllBytes(SaveFolder::SettingsPath(), bytes));
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes[0], 0) << "the file keeps the window";
}

// With the directions bound to W/A/S/D, the map opened in play pans with the arrow keys (as with the
// letters), every way.
TEST_F(DesktopPlayRunTest, TheArrowsPanTheMapWhateverTheDirectionsAreBoundTo) {
    ASSERT_TRUE(StartNewGame(4));
    InputState::UpKey = fw::Keys::W;
    InputState::LeftKey = fw::Keys::A;
    InputState::DownKey = fw::Keys::S;
    InputState::RightKey = fw::Keys::D;
    Tap(InputState::MapKey);
    ASSERT_TRUE(MainGame::MapViewInstance->IsOpen);
    fw::Rectangle& view = MainGame::AreaMapInstance->View;
    const struct {
        fw::Keys Key;
        int X, Y;  // the way the view must go
    } ways[] = {{fw::Keys::Left, -1, 0}, {fw::Keys::Right, 1, 0}, {fw::Keys::Up, 0, -1}, {fw::Keys::Down, 0, 1},
                {fw::Keys::A, -1, 0},    {fw::Keys::D, 1, 0},     {fw::Keys::W, 0, -1},  {fw::Keys::S, 0, 1}};
    for (const auto& way : ways) {
        const fw::Point before(view.X, view.Y);
        fw::input::KeyDown(way.Key);
        Steps(PanFrames);
        fw::input::KeyUp(way.Key);
        Step();
        ASSERT_TRUE(MainGame::MapViewInstance->IsOpen) << fw::KeyName(way.Key);
        const fw::Point moved(view.X - before.X, view.Y - before.Y);
        EXPECT_EQ(moved.X > 0 ? 1 : moved.X < 0 ? -1 : 0, way.X) << fw::KeyName(way.Key);
        EXPECT_EQ(moved.Y > 0 ? 1 : moved.Y < 0 ? -1 : 0, way.Y) << fw::KeyName(way.Key);
    }
}

// The pointer: shown over the title; in play hidden by a key or a controller's control and shown
// again when the mouse moves; shown over the pause menu, keys or not.
TEST_F(DesktopPlayRunTest, ThePointerHidesInPlayWhileKeysOrAControllerAreUsed) {
    ASSERT_TRUE(StartTitle(4));
    Tap(fw::Keys::Down);
    EXPECT_TRUE(fw::Mouse::PointerVisible()) << "the title";
    {
        const Unseen unseen(game);
        Title().StartNewGame();
        ASSERT_TRUE(StepUntil([&] { return Playing() && !MainGame::PlayerInstance->Warping; }, ScreenFrameLimit));
    }
    Tap(fw::Keys::Right);
    EXPECT_FALSE(fw::Mouse::PointerVisible()) << "a key in play";
    MouseAt(400.0f, 300.0f);
    Step();
    EXPECT_TRUE(fw::Mouse::PointerVisible()) << "the mouse moved";
    Steps(10);
    EXPECT_TRUE(fw::Mouse::PointerVisible()) << "the mouse at rest";
    Tap(fw::Keys::Z);
    EXPECT_FALSE(fw::Mouse::PointerVisible()) << "a key again";
    Tap(fw::Keys::Escape);
    ASSERT_TRUE(MainGame::PauseMenuInstance->IsOpen);
    EXPECT_TRUE(fw::Mouse::PointerVisible()) << "the pause menu";
    Tap(fw::Keys::Down);
    EXPECT_TRUE(fw::Mouse::PointerVisible()) << "a key in the pause menu";
    Tap(fw::Keys::Escape);
    ASSERT_FALSE(MainGame::PauseMenuInstance->IsOpen);
    EXPECT_FALSE(fw::Mouse::PointerVisible()) << "back in play by a key";
    MouseAt(500.0f, 300.0f);
    Step();
    ASSERT_TRUE(fw::Mouse::PointerVisible());
    fw::input::ControllerConnected(true);
    Step();
    Hold("dpright", 2);
    EXPECT_FALSE(fw::Mouse::PointerVisible()) << "the controller";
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
    // With pixels, as a player's frame is drawn: what is drawn without them writes nothing.
    const bool rasterizing = device->Rasterizing();
    device->SetRasterizing(true);
    Step();
    device->SetRasterizing(rasterizing);
    fw::fillmeter::SetOn(false);
    const double screens =
        static_cast<double>(fw::fillmeter::Pixels() - sprites + device->ClearedPixels() - cleared) / (1280.0 * 720.0);
    EXPECT_LT(screens, 3.0) << "sprites " << (fw::fillmeter::Pixels() - sprites) / (1280.0 * 720.0) << " cleared "
                            << (device->ClearedPixels() - cleared) / (1280.0 * 720.0);
    EXPECT_GT(screens, 0.9) << "the picture is still drawn whole";
}

}  // namespace
}  // namespace game
