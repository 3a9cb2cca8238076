#include <gtest/gtest.h>

#include "fw/Game.h"
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <filesystem>
#include <fstream>

#include "fw/GraphicsDevice.h"
#include "fw/Keyboard.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"

namespace {

namespace fs = std::filesystem;

fs::path FreshDir(const std::string& name) {
    fs::path p = fs::temp_directory_path() / ("ember-game-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// Mesa keeps a few bytes of every GL context it destroys; these tests open and close whole games,
// so leak checking is off while they run (the framework's other tests keep their context open).
struct DriverLeaksIgnored {
#if defined(__SANITIZE_ADDRESS__)
    DriverLeaksIgnored() { __lsan_disable(); }
    ~DriverLeaksIgnored() { __lsan_enable(); }
#endif
};

// A small game that records what the loop did to it.
class ProbeGame : public fw::Game {
public:
    int initialized = 0, loaded = 0, updates = 0, draws = 0, exiting = 0, activated = 0, deactivated = 0;
    std::vector<int> elapsedMs;
    std::vector<bool> spaceDown;

    void Initialize() override {
        ++initialized;
        fw::Game::Initialize();
    }
    void LoadContent() override {
        ++loaded;
        batch = std::make_unique<fw::SpriteBatch>(Device());
        std::vector<fw::Color> px(16, fw::Color::White());
        white = fw::Texture2D::FromPixels("white", 4, 4, px);
    }
    void Update(const fw::GameTime& t) override {
        ++updates;
        elapsedMs.push_back(t.ElapsedGameTime.Milliseconds());
        spaceDown.push_back(fw::Keyboard::GetState().IsKeyDown(fw::Keys::Space));
    }
    void Draw(const fw::GameTime&) override {
        ++draws;
        Device()->Clear(fw::Color(20, 40, 200));
        batch->Begin();
        batch->Draw(white, fw::Rectangle(100, 100, 200, 150), fw::Color::White());
        batch->End();
    }
    void OnExiting() override { ++exiting; }
    void OnActivated() override { ++activated; }
    void OnDeactivated() override { ++deactivated; }

    std::unique_ptr<fw::SpriteBatch> batch;
    std::shared_ptr<fw::Texture2D> white;
};

TEST(Game, HeadlessRunStepsFixedFramesAppliesScriptAndWritesScreenshots) {
    DriverLeaksIgnored ignore;
    fs::path dir = FreshDir("run");
    fs::path script = dir / "input.txt";
    std::ofstream(script) << "# press space on frame 3, release on 5\n3 key down Space\n5 key up Space\n";
    fw::RunOptions o;
    o.Headless = true;
    o.Frames = 6;
    o.InputScriptPath = script.string();
    o.ScreenshotPath = (dir / "last.png").string();
    o.ScreenshotsAt = {{2, (dir / "two.png").string()}};

    ProbeGame game;
    EXPECT_EQ(game.Run(o), 0);
    EXPECT_EQ(game.initialized, 1);
    EXPECT_EQ(game.loaded, 1);
    EXPECT_EQ(game.updates, 6);
    EXPECT_EQ(game.draws, 6);
    EXPECT_EQ(game.exiting, 1);
    for (int ms : game.elapsedMs) EXPECT_EQ(ms, 16);
    EXPECT_EQ(game.spaceDown, (std::vector<bool>{false, false, true, true, false, false}));
    ASSERT_TRUE(fs::exists(dir / "two.png"));
    ASSERT_TRUE(fs::exists(dir / "last.png"));
    EXPECT_GT(fs::file_size(dir / "last.png"), 100u);
}

TEST(Game, StepDrawsIntoTheBackBufferAndActivationCallsOnce) {
    DriverLeaksIgnored ignore;
    fw::RunOptions o;
    o.Headless = true;
    ProbeGame game;
    ASSERT_TRUE(game.Start(o));
    game.Step();
    auto px = game.Device()->ReadBackBufferPixels();
    ASSERT_EQ(px.Width, 1024);
    ASSERT_EQ(px.Height, 768);
    EXPECT_EQ(px.At(5, 5), fw::Color(20, 40, 200));
    EXPECT_EQ(px.At(150, 150), fw::Color::White());

    EXPECT_TRUE(game.IsActive());
    game.SetActive(false);
    game.SetActive(false);
    game.SetActive(true);
    EXPECT_EQ(game.deactivated, 1);
    EXPECT_EQ(game.activated, 1);

    // The back buffer keeps the size the game asks for.
    game.Graphics().PreferredBackBufferWidth = 640;
    game.Graphics().PreferredBackBufferHeight = 360;
    game.Graphics().ApplyChanges();
    game.Step();
    EXPECT_EQ(game.Device()->BackBufferWidth(), 640);
    game.Shutdown();
    EXPECT_EQ(game.exiting, 1);
}

TEST(Game, UnreadableInputScriptFailsTheStart) {
    DriverLeaksIgnored ignore;
    fw::RunOptions o;
    o.Headless = true;
    o.Frames = 1;
    o.InputScriptPath = "/nonexistent/script.txt";
    ProbeGame game;
    EXPECT_NE(game.Run(o), 0);
    EXPECT_EQ(game.updates, 0);
}

}  // namespace
