// A level file, read and played the way the game does (the slower, deeper companion of the level
// target): a headless game, started once per process on a copy of the content whose level folder
// also holds the input as fuzz.tmx, starts a new game, loads the input through the level-load path
// with an entry id of the input's choice (start cell, door, paired exit, warp station, elevator,
// drop entrance), plays a few dozen frames with the player running and jumping, and draws the last.
#include <cstdlib>
#include <filesystem>

#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "fw/GameTime.h"
#include "fw/Input.h"
#include "fw/RunOptions.h"
#include "gameplay/GameplayScreen.h"
#include "shell/MainGame.h"
#include "ui/TitleScreen.h"

namespace {
namespace levelplay {

namespace fs = std::filesystem;

// The content with a level folder of its own, so the input loads by name like any level.
std::string MirrorContent() {
    const fs::path real = fuzz::ContentRoot();
    const fs::path mirror = fs::path(fuzz::ScratchFolder()) / "content";
    std::error_code ec;
    fs::create_directories(mirror / "maps", ec);
    for (const auto& entry : fs::directory_iterator(real, ec))
        if (entry.path().filename() != "maps") fs::create_symlink(entry.path(), mirror / entry.path().filename(), ec);
    for (const auto& entry : fs::directory_iterator(real / "maps", ec))
        fs::create_symlink(entry.path(), mirror / "maps" / entry.path().filename(), ec);
    return mirror.string();
}

game::MainGame* Game() {
    static std::unique_ptr<game::MainGame> game = [] {
        fuzz::SetUpProcess();
        const std::string content = MirrorContent();
        ::setenv("EMBER_CONTENT", content.c_str(), 1);
        auto g = std::make_unique<game::MainGame>();
        fw::RunOptions options;
        options.Headless = true;
        options.Deterministic = true;
        if (!g->Start(options)) std::abort();
        // Updates only, up to the title: drawing the splash frames would cost more than the inputs.
        fw::GameTime time;
        time.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(16);
        for (int frame = 0; frame < 5000 && !(game::MainGame::ContentLoaded && !game::MainGame::LevelLoading &&
                                              dynamic_cast<game::TitleScreen*>(g->CurrentScreen.get()) != nullptr);
             ++frame) {
            fw::input::NewFrame(frame * 16);
            g->Update(time);
        }
        return g;
    }();
    return game.get();
}

constexpr int Entries[] = {-1, 1, 2, 5, 30, 31, 42, 50, 51, 666};
constexpr int Frames = 30;

}  // namespace levelplay
}  // namespace

EMBER_FUZZ_TARGET(levelplay) {
    using game::MainGame;
    game::MainGame* g = levelplay::Game();
    fuzz::WriteScratchFile("content/maps/fuzz.tmx", data, size);
    game::TitleScreen::Instance(g)->StartNewGame();
    MainGame::NextLevelName = "fuzz.tmx";
    MainGame::NextEntryId = levelplay::Entries[(size > 0 ? data[size - 1] : 0) % std::size(levelplay::Entries)];
    MainGame::GameplayIdle = true;
    fw::GameTime time;
    time.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(16);
    g->UpdateTransition(time);
    for (int frame = 0; frame < levelplay::Frames; ++frame) {
        if (frame == 2) fw::input::KeyDown(fw::Keys::Right);
        if (frame % 12 == 5) fw::input::KeyDown(fw::Keys::Z);
        if (frame % 12 == 9) fw::input::KeyUp(fw::Keys::Z);
        if (frame == 25) fw::input::KeyUp(fw::Keys::Right), fw::input::KeyDown(fw::Keys::Left);
        fw::input::NewFrame(frame * 16);
        g->Update(time);
    }
    if (MainGame::Batch) g->Draw(time);
    fw::input::ReleaseAll();
    return 0;
}
