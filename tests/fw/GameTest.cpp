#include <gtest/gtest.h>

#include "fw/Game.h"
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include <epoxy/gl.h>

#include "fw/GraphicsDevice.h"
#include "fw/Keyboard.h"
#include "fw/PresentHold.h"
#include "fw/SpriteBatch.h"
#include "fw/Storage.h"
#include "fw/Texture2D.h"
#include "fw/Window.h"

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
#else
    DriverLeaksIgnored() {}  // user-provided, so a guard variable is not "unused" without the sanitizers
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

// A game whose start-up takes a while: it says it is ready for input on its third update.
class SlowStartGame : public ProbeGame {
public:
    void Update(const fw::GameTime& t) override {
        ProbeGame::Update(t);
        if (updates == 3) MarkInputReady();
    }
};

TEST(Game, AScriptThatWaitsForTheGameCountsItsFramesFromTheReadyFrame) {
    DriverLeaksIgnored ignore;
    fs::path dir = FreshDir("ready");
    fs::path script = dir / "input.txt";
    std::ofstream(script) << "1 key down Space\n3 key up Space\n";
    fw::RunOptions o;
    o.Headless = true;
    o.Frames = 4;
    o.InputScriptPath = script.string();
    o.InputFromReady = true;
    o.ScreenshotPath = (dir / "last.png").string();

    SlowStartGame game;
    EXPECT_EQ(game.Run(o), 0);
    // Three frames of start-up, then the script's four, and the picture after the last of them.
    EXPECT_EQ(game.spaceDown, (std::vector<bool>{false, false, false, true, true, false, false}));
    EXPECT_TRUE(fs::exists(dir / "last.png"));

    // A game that never gets ready still ends after its frames.
    ProbeGame never;
    EXPECT_EQ(never.Run(o), 0);
    EXPECT_EQ(never.updates, 4);
    EXPECT_EQ(never.spaceDown, (std::vector<bool>(4, false)));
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

// A game on an injected clock, run in real time for a number of updates, whose draws take the time
// DrawNs says; it counts the most updates run between two draws.
class ClockedDrawGame : public ProbeGame {
public:
    explicit ClockedDrawGame(int lastUpdate) : lastUpdate_(lastUpdate) {}
    int64_t now = 0;
    int mostUpdatesPerDraw = 0;
    void Update(const fw::GameTime& t) override {
        ProbeGame::Update(t);
        if (updates == lastUpdate_) Exit();
    }
    void Draw(const fw::GameTime& t) override {
        ProbeGame::Draw(t);
        mostUpdatesPerDraw = std::max(mostUpdatesPerDraw, updates - updatesAtLastDraw_);
        updatesAtLastDraw_ = updates;
        now += DrawNs();
    }
    // The clock runs only by the draws and the loop's sleeps.
    void RunOnItsClock() {
        SetClock([this] { return now; }, [this](int64_t ns) { now += ns; });
    }

protected:
    virtual int64_t DrawNs() const = 0;

private:
    int lastUpdate_;
    int updatesAtLastDraw_ = 0;
};

// A game whose draws take 40 ms, run in real time (headless, no frame limit).
class SlowDrawGame : public ClockedDrawGame {
public:
    SlowDrawGame() : ClockedDrawGame(180) {}
    int64_t DrawNs() const override { return 40'000'000; }
    // Each drawn frame ends once, after its draw and before the next.
    int ended = 0;
    bool endedOutOfTurn = false;
    void FrameEnded() override {
        ++ended;
        endedOutOfTurn = endedOutOfTurn || ended != draws;
    }
};

// Slow drawing does not slow the game: several fixed updates run before each draw.
TEST(Game, RealTimeLoopCatchesUpWhenDrawingIsSlow) {
    DriverLeaksIgnored ignore;
    fw::RunOptions o;
    o.Headless = true;
    SlowDrawGame game;
    int64_t slept = 0;
    game.SetClock([&game] { return game.now; },
                  [&game, &slept](int64_t ns) {
                      game.now += ns;
                      slept += ns;
                  });
    EXPECT_EQ(game.Run(o), 0);
    EXPECT_EQ(game.updates, 180);
    // Three seconds of play drawn at 25 frames a second.
    EXPECT_NEAR(game.draws, 75, 2);
    EXPECT_NEAR(static_cast<double>(game.now), 3e9, 0.1e9);
    EXPECT_LE(game.mostUpdatesPerDraw, 3);
    EXPECT_EQ(game.ended, game.draws);
    EXPECT_FALSE(game.endedOutOfTurn);
    EXPECT_EQ(slept, 0);
    for (int ms : game.elapsedMs) EXPECT_EQ(ms, 16);
}

// A window's game whose draws take 4 ms on an injected clock, and 10 ms every fifth frame; it notes
// when each frame was shown, from the start of its step.
class UnevenDrawGame : public ClockedDrawGame {
public:
    static constexpr int64_t StepNs = fw::TargetElapsedTime.Ticks() * 100;
    static constexpr int64_t QuickNs = 4'000'000;
    static constexpr int64_t SlowNs = 10'000'000;
    UnevenDrawGame() : ClockedDrawGame(120) {}
    std::vector<int64_t> shownInStep;
    int64_t DrawNs() const override { return draws % 5 == 1 ? SlowNs : QuickNs; }
    void FrameEnded() override { shownInStep.push_back(now - (updates - 1) * StepNs); }
};

// Where the window's swaps wait for no display, each frame shows at the same point of its step (as
// far in as the slow frames need) instead of when its drawing happened to end; updates keep one a
// step, as before.
TEST(Game, WindowFramesShowAtASteadyPointOfTheirStep) {
    DriverLeaksIgnored ignore;
    // The offscreen driver's swaps wait for nothing, whatever interval it reports.
    struct Unpaced {
        Unpaced() { fw::Window::ForTestsSwapsWaitForNoDisplay(true); }
        ~Unpaced() { fw::Window::ForTestsSwapsWaitForNoDisplay(false); }
    } unpaced;
    fw::RunOptions o;
    o.Windowed = true;
    UnevenDrawGame game;
    game.RunOnItsClock();
    EXPECT_EQ(game.Run(o), 0);
    // The update that ends the run is not drawn.
    EXPECT_EQ(game.updates, 120);
    EXPECT_EQ(game.draws, 119);
    EXPECT_EQ(game.mostUpdatesPerDraw, 1);
    ASSERT_EQ(game.shownInStep.size(), 119u);
    // The first slow frame is the first: from there every frame shows where it did.
    for (size_t i = 0; i < game.shownInStep.size(); ++i)
        EXPECT_EQ(game.shownInStep[i], UnevenDrawGame::SlowNs + fw::PresentHold::SlackNanoseconds) << "frame " << i;
}

// Where the display paces the swaps, frames show when their drawing ends, as they always did.
TEST(Game, WindowFramesOnAPacedDisplayAreNotHeld) {
    DriverLeaksIgnored ignore;
    fw::RunOptions o;
    o.Windowed = true;
    UnevenDrawGame game;
    game.RunOnItsClock();
    ASSERT_TRUE(game.Start(o));
    const bool paced = game.GetWindow()->SwapsWaitForDisplay();
    game.Shutdown();
    if (!paced) GTEST_SKIP() << "this driver's swaps wait for no display";
    EXPECT_EQ(game.Run(o), 0);
    ASSERT_GE(game.shownInStep.size(), 6u);
    EXPECT_EQ(game.shownInStep[1], UnevenDrawGame::QuickNs);
    EXPECT_EQ(game.shownInStep[5], UnevenDrawGame::SlowNs);
}

// Headless, nothing shows the window: the frame's picture is not copied there.
TEST(Game, HeadlessFramesLeaveTheWindowAlone) {
    DriverLeaksIgnored ignore;
    fw::RunOptions o;
    o.Headless = true;
    ProbeGame game;
    ASSERT_TRUE(game.Start(o));
    game.Step();
    EXPECT_EQ(game.Device()->ReadBackBufferPixels().At(5, 5), fw::Color(20, 40, 200));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    uint8_t pixel[4] = {};
    glReadPixels(5, 5, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    game.Device()->BindCurrentTarget();
    EXPECT_FALSE(pixel[0] == 20 && pixel[1] == 40 && pixel[2] == 200);
    game.Shutdown();
}

// A desktop window fits the display: the largest 16:9 window within 80% of it.
TEST(Game, WindowFitsTheDisplay) {
    EXPECT_EQ(fw::Window::FittedSize({1280, 720}, {16, 9}, 0.8), fw::Point(1024, 576));
    EXPECT_EQ(fw::Window::FittedSize({1920, 1080}, {16, 9}, 0.8), fw::Point(1536, 864));
    EXPECT_EQ(fw::Window::FittedSize({1024, 768}, {16, 9}, 0.8), fw::Point(819, 460));
    EXPECT_EQ(fw::Window::FittedSize({1280, 1024}, {16, 9}, 0.8), fw::Point(1024, 576));
    EXPECT_EQ(fw::Window::FittedSize({0, 0}, {16, 9}, 0.8), fw::Point());
}

// In a window (here the offscreen driver's) the back buffer is the window's drawable and follows it.
class ResizeProbeGame : public ProbeGame {
public:
    int resized = 0;
    void BackBufferResized() override { ++resized; }
};

TEST(Game, WindowedBackBufferFollowsTheDrawable) {
    DriverLeaksIgnored ignore;
    fw::RunOptions o;
    ResizeProbeGame game;
    ASSERT_TRUE(game.Start(o));
    const fw::Point drawable = game.GetWindow()->DrawableSize();
    EXPECT_EQ(game.Device()->BackBufferWidth(), drawable.X);
    EXPECT_EQ(game.Device()->BackBufferHeight(), drawable.Y);
    game.GetWindow()->Resize(800, 600);
    game.Step();
    EXPECT_EQ(game.Device()->BackBufferWidth(), 800);
    EXPECT_EQ(game.Device()->BackBufferHeight(), 600);
    EXPECT_EQ(game.resized, 1);
    // The size the game prefers applies to headless runs only.
    game.Graphics().PreferredBackBufferWidth = 640;
    game.Graphics().PreferredBackBufferHeight = 360;
    game.Graphics().ApplyChanges();
    EXPECT_EQ(game.Device()->BackBufferWidth(), 800);
    game.Shutdown();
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

// A program that starts the game through Start (not only the game's own main) gets the documents
// folder it asked for, before the game loads anything that reads or writes there.
TEST(Game, StartUsesTheDocumentsFolderOfTheOptions) {
    DriverLeaksIgnored ignore;
    const fs::path docs = FreshDir("docs") / "asked";
    class FolderProbe : public ProbeGame {
    public:
        void Initialize() override {
            seen = fw::Storage::DocumentsFolder();
            ProbeGame::Initialize();
        }
        std::string seen;
    };
    fw::RunOptions o;
    o.Headless = true;
    o.Frames = 1;
    o.DocumentsDir = docs.string();
    FolderProbe game;
    EXPECT_EQ(game.Run(o), 0);
    EXPECT_EQ(game.seen, docs.string());
    EXPECT_EQ(fw::Storage::DocumentsFolder(), docs.string());
    fw::Storage::SetDocumentsFolder("");  // back to the test environment's folder
    fs::remove_all(docs.parent_path());
}

}  // namespace
