/*
 * Tests the shell around the game: screen switches and fades, level loads on their own thread, the
 * content hand-off, saves, sound cues, the on-screen pad and the map hint. Much of the state is
 * static in MainGame, so a test writes the fields it needs, runs one step and reads them back.
 * ChangeScreen only files a request, which UpdateTransition serves later. Threaded work is joined
 * or finished before its results are read. Tests that point MainGame at local objects or temporary
 * folders undo that at their end.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <thread>

#include <gtest/gtest.h>
#include <unistd.h>

#include "fw/AudioEngine.h"
#include "fw/ContentManager.h"
#include "fw/Cue.h"
#include "fw/Input.h"
#include "fw/Log.h"
#include "fw/SoundBank.h"
#include "fw/SpriteFont.h"
#include "fw/Storage.h"
#include "fw/VirtualGamepad.h"
#include "gameplay/GameplayScreen.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/LevelNames.h"
#include "names/LogNames.h"
#include "names/StoryBeat.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "shared/Camera.h"
#include "shared/InputState.h"
#include "shell/HeldSaveWriter.h"
#include "shell/MainGame.h"
#include "shell/SaveFolder.h"
#include "shell/SavePassphrase.h"
#include "shell/SettingsFile.h"
#include "shell/SlotFile.h"
#include "ui/MapView.h"
#include "ui/Screen.h"
#include "ui/ValuePanel.h"
#include "ui/WarpMenu.h"

namespace {

using game::MainGame;

// The default of 16 ms is behind many expected numbers below, such as 247, which is 255 less half
// a frame.
fw::GameTime Frame(int ms = 16) {
    fw::GameTime t;
    t.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(ms);
    return t;
}

// A screen that counts its updates and draws.
class CountingScreen : public game::Screen {
public:
    explicit CountingScreen(MainGame* owner) : Screen(owner) {}
    void Update(const fw::GameTime&) override { ++Updates; }
    int Updates = 0;
};

class MainGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = std::make_unique<MainGame>();
        // The camera is shared state that tests move and resize, so each test gets a new one.
        MainGame::CameraInstance = std::make_shared<game::Camera>(MainGame::VirtualResolutionInstance);
    }
    std::unique_ptr<MainGame> game_;
};

// ---- Fades and the transition step --------------------------------------------------------------

TEST_F(MainGameTest, FadeFallsByHalfTheFrameUntilTheFrameWouldEmptyIt) {
    // While the alpha is larger than the frame's milliseconds, it loses half of them: 17 at 16 ms
    // becomes 9. At 16 it no longer is, and drops straight to 0. The half is an integer, so a
    // frame of 1 ms takes nothing from 100.
    struct Case {
        int Alpha, Ms, Expected;
    } cases[] = {{255, 16, 247}, {20, 16, 12},  {17, 16, 9},   {16, 16, 0},  {10, 16, 0},
                 {0, 16, 0},     {255, 0, 255}, {255, 999, 0}, {100, 1, 100}};
    // A pending switch would be served in place of the fade and set the alpha to 255.
    MainGame::SwitchPending = false;
    for (const Case& c : cases) {
        MainGame::FadeAlpha = c.Alpha;
        game_->UpdateTransition(Frame(c.Ms));
        EXPECT_EQ(MainGame::FadeAlpha, c.Expected) << c.Alpha << " - " << c.Ms << " ms";
    }
}

TEST_F(MainGameTest, SwitchSwapsTheScreenAndStartsTheFadeWithoutALoadForEmptyNames) {
    // Both an empty name and a bare file suffix mean that there is no level to load with the
    // switch.
    for (const char* name : {"", game::levelname::LevelFileSuffix}) {
        auto next = std::make_shared<CountingScreen>(game_.get());
        MainGame::NextLevelName = name;
        MainGame::FadeAlpha = 0;
        game_->ChangeScreen(next);
        // The request is only noted here; the current screen changes in the transition step that
        // follows.
        EXPECT_TRUE(MainGame::SwitchPending);
        game_->UpdateTransition(Frame());
        EXPECT_EQ(game_->CurrentScreen, next);
        EXPECT_EQ(game_->NextScreen, nullptr);
        EXPECT_EQ(MainGame::FadeAlpha, 255);
        EXPECT_FALSE(MainGame::SwitchPending);
        EXPECT_FALSE(MainGame::LevelLoading) << '"' << name << '"';
    }
}

TEST_F(MainGameTest, FadeModeOtherThanZeroOrOneStopsAllSwitching) {
    // With this mode the step does nothing: the request stays pending and the alpha neither falls
    // nor jumps to 255.
    MainGame::FadeMode = 2;
    MainGame::FadeAlpha = 100;
    auto next = std::make_shared<CountingScreen>(game_.get());
    game_->ChangeScreen(next);
    game_->UpdateTransition(Frame());
    EXPECT_TRUE(MainGame::SwitchPending);
    EXPECT_EQ(MainGame::FadeAlpha, 100);
    EXPECT_NE(game_->CurrentScreen, next);
}

TEST_F(MainGameTest, TwoRequestsInOneFrameAreServedOnceWithTheLastScreen) {
    auto first = std::make_shared<CountingScreen>(game_.get());
    auto second = std::make_shared<CountingScreen>(game_.get());
    game_->ChangeScreen(first);
    game_->ChangeScreen(second);
    game_->UpdateTransition(Frame());
    EXPECT_EQ(game_->CurrentScreen, second);
    game_->UpdateTransition(Frame());
    // A second switch would have put the alpha back to 255.
    EXPECT_EQ(MainGame::FadeAlpha, 247);  // second step fades, no second switch
}

TEST_F(MainGameTest, PendingLevelNameStartsOneLoadThatClearsTheFlags) {
    fw::ContentManager content(std::string(EMBER_SOURCE_DIR) + "/content");
    MainGame::Content = &content;
    // The loader waits while a gameplay update is running; being idle lets it go on at once.
    MainGame::GameplayIdle = true;
    MainGame::NextLevelName = game::levelname::LevelNameTitle;
    MainGame::NextEntryId = -1;
    game_->UpdateTransition(Frame());
    // The load writes the level and the flags from its own thread, so they are read only after the
    // join.
    game_->JoinLevelLoad();
    EXPECT_FALSE(MainGame::LevelLoading);
    EXPECT_FALSE(MainGame::SwitchPending);
    ASSERT_NE(MainGame::CurrentLevel, nullptr);
    EXPECT_EQ(MainGame::CurrentLevelName(), game::levelname::LevelNameTitle);
    // The content manager is local to this test, and the static pointer must not outlive it.
    MainGame::Content = nullptr;
}

TEST_F(MainGameTest, ALoadThatCannotBuildItsLevelKeepsThePreviousOne) {
    MainGame::GameplayIdle = true;
    auto previous = std::make_shared<game::Level>();
    previous->Name = "previous.tmx";
    MainGame::CurrentLevel = previous;
    // The load fails on its thread. It must still clear LevelLoading, since a set flag makes
    // StartLevelLoad refuse any later request.
    game_->StartLevelLoad(1, "no_such_level");
    game_->JoinLevelLoad();
    EXPECT_EQ(MainGame::CurrentLevel, previous);
    EXPECT_FALSE(MainGame::LevelLoading);
}

TEST_F(MainGameTest, NoSecondLoadWhileOneRuns) {
    // The flag alone stands for a running load; no thread exists. The call has to return before it
    // starts one, which the thread that is not joinable shows.
    MainGame::LevelLoading = true;
    auto level = std::make_shared<game::Level>();
    MainGame::CurrentLevel = level;
    game_->StartLevelLoad(1, game::levelname::LevelNameTitle);
    EXPECT_EQ(MainGame::CurrentLevel, level);
    EXPECT_FALSE(game_->LevelLoadThread.joinable());
}

// The loader must not move the camera that the fade and loading overlays draw from: the frame
// thread places it when it takes the new level in.
TEST_F(MainGameTest, ALoadedLevelsCameraIsPlacedByTheFrameThread) {
    fw::ContentManager content(std::string(EMBER_SOURCE_DIR) + "/content");
    MainGame::Content = &content;
    MainGame::GameplayIdle = true;
    MainGame::PlayerInstance = std::make_shared<game::Player>();
    // A position far from the player, so that a move by either thread would show.
    const fw::Vector2 away(-5000.0f, -5000.0f);
    MainGame::CameraInstance->Position = away;
    game_->StartLevelLoad(-1, game::levelname::LevelNameTitle);
    game_->JoinLevelLoad();
    ASSERT_NE(MainGame::CurrentLevel, nullptr);
    // The load is over and the level is in place, yet the camera has not moved; that waits for the
    // next Update.
    EXPECT_EQ(MainGame::CameraInstance->Position, away);
    game_->Update(Frame());
    const fw::Vector2 player = MainGame::PlayerInstance->Position;
    // The camera takes the player's position cut to whole units, toward zero.
    EXPECT_EQ(MainGame::CameraInstance->Position, fw::Vector2(std::trunc(player.X), std::trunc(player.Y)));
    game_->Update(Frame());  // applied once
    MainGame::Content = nullptr;
}

// The splash screen draws with the main font and every frame reads the map view and the music
// volume while the content thread runs: that thread leaves them alone, and the frame thread puts
// in place what it prepared when it has stopped.
TEST_F(MainGameTest, TheContentThreadsWorkReachesTheFrameThreadOnlyAtTheHandOff) {
    // The process id in the name keeps test processes running side by side out of each other's
    // folders.
    const std::filesystem::path docs =
        std::filesystem::path(EMBER_TEST_TMP) / ("maingame-hand-off-" + std::to_string(::getpid()));
    std::filesystem::remove_all(docs);
    std::filesystem::create_directories(docs);
    fw::Storage::SetDocumentsFolder(docs.string());
    game::SettingsData stored;
    // 20 differs from the 80 in force before the hand-off, so the moment the stored settings take
    // effect can be seen.
    stored.MusicVolume = 20;
    std::vector<uint8_t> bytes = game::SettingsFile::WriteSettings(stored);
    ASSERT_TRUE(fw::Storage::WriteAllBytes(game::SaveFolder::SettingsPath(), bytes));
    fw::ContentManager content(std::string(EMBER_SOURCE_DIR) + "/content");
    MainGame::Content = &content;
    auto splashFont = content.LoadFont(game::asset::AssetMainFont);
    // Noted before the load, to show whether the font that the splash draws with is changed too
    // early.
    const int spacing = splashFont->LineSpacing();
    MainGame::MainFont = splashFont;

    // Called on the test's own thread rather than the content thread, so the state between loading
    // and publishing can be checked without a race.
    game_->LoadAllContent();
    EXPECT_FALSE(MainGame::ContentLoaded);
    EXPECT_EQ(MainGame::MapViewInstance, nullptr);
    EXPECT_EQ(MainGame::MusicVolume, 80.0f);
    EXPECT_EQ(splashFont->LineSpacing(), spacing);

    // From here on the prepared work is visible: the map view exists, the stored volume counts and
    // the main font has its line spacing of 40.
    game_->PublishContent();
    EXPECT_TRUE(MainGame::ContentLoaded);
    EXPECT_NE(MainGame::MapViewInstance, nullptr);
    EXPECT_EQ(MainGame::MusicVolume, 20.0f);
    EXPECT_EQ(MainGame::MainFont->LineSpacing(), 40);

    MainGame::Content = nullptr;
    // The static fonts are let go while the local content manager still exists.
    for (auto* font : {&MainGame::EditorFont, &MainGame::DialogueFont, &MainGame::MenuFont, &MainGame::MainFont,
                       &MainGame::SmallFont, &MainGame::CounterFont, &MainGame::TitleFont})
        font->reset();
    // Settings and documents folder are shared by the whole process, so they are put back for the
    // tests that follow.
    game::SettingsFile::ResetState();
    fw::Storage::SetDocumentsFolder("");
    std::filesystem::remove_all(docs);
}

// ---- The frame loop ----------------------------------------------------------------------------

TEST_F(MainGameTest, BeforeTheContentOnlyTheScreenRunsEvenWhileInactive) {
    auto screen = std::make_shared<CountingScreen>(game_.get());
    game_->CurrentScreen = screen;
    // A served switch would set this to 255, so a 0 after the update shows that the transition
    // step did not run.
    MainGame::FadeAlpha = 0;
    game_->SetActive(false);
    game_->Update(Frame());
    EXPECT_EQ(screen->Updates, 1);
    EXPECT_TRUE(MainGame::SwitchPending);  // no transition before the content
    EXPECT_EQ(MainGame::FadeAlpha, 0);
}

TEST_F(MainGameTest, InactiveFramesRunOnlyTheHintAndTheMusic) {
    auto screen = std::make_shared<CountingScreen>(game_.get());
    game_->CurrentScreen = screen;
    MainGame::ContentLoaded = true;
    MainGame::TimedHintActive = true;
    // Rises by the frame's 16 ms when the rest of the active frame runs, so it tells the two kinds
    // of frame apart.
    MainGame::PickupTimer = 0;
    game_->SetActive(false);
    game_->Update(Frame());
    EXPECT_EQ(screen->Updates, 0);
    EXPECT_FLOAT_EQ(MainGame::TimedHintTimer, 16.0f);
    EXPECT_EQ(MainGame::PickupTimer, 0);
    EXPECT_FALSE(game_->MusicResumed);
    // The same frame while active does what was held back: the screen updates, the music is marked
    // as resumed and the pickup timer rises.
    game_->SetActive(true);
    game_->Update(Frame());
    EXPECT_EQ(screen->Updates, 1);
    EXPECT_TRUE(game_->MusicResumed);
    EXPECT_EQ(MainGame::PickupTimer, 16);
}

TEST_F(MainGameTest, GameplayScreenIsSkippedWhileALevelLoads) {
    MainGame::ContentLoaded = true;
    MainGame::SwitchPending = false;
    MainGame::FadeAlpha = 100;
    game_->CurrentScreen = game::GameplayScreen::Instance(game_.get());
    MainGame::LevelLoading = true;
    // The gameplay screen's update sets this to true, so a value that stays false shows the screen
    // was skipped.
    MainGame::PlayRunning = false;
    game_->Update(Frame());
    EXPECT_FALSE(MainGame::PlayRunning);
    EXPECT_EQ(MainGame::FadeAlpha, 100);  // no transition step either
    MainGame::LevelLoading = false;
    game_->Update(Frame());
    EXPECT_TRUE(MainGame::PlayRunning);
    // 100 less half of 16: the transition step runs again as soon as the load is over.
    EXPECT_EQ(MainGame::FadeAlpha, 92);
}

TEST_F(MainGameTest, CountersOfTheActiveFrame) {
    MainGame::ContentLoaded = true;
    MainGame::SwitchPending = false;
    MainGame::PickupDropCooldown = 10;
    MainGame::PickupTimer = 599990;
    MainGame::DebugCountdown = 5.0f;
    game_->Update(Frame());
    // The cool-down is tested before the frame is taken off and is not clamped: 10 - 16 gives -6,
    // and the next frame leaves it there.
    EXPECT_EQ(MainGame::PickupDropCooldown, -6);  // may end below 0
    // The timer is also tested before it is raised, so 599990 still gains a full 16 and ends past
    // the cap.
    EXPECT_EQ(MainGame::PickupTimer, 600006);     // rises while below the cap
    // Unlike the cool-down, this one stops at 0 although the frame is longer than the 5 ms left.
    EXPECT_FLOAT_EQ(MainGame::DebugCountdown, 0.0f);
    game_->Update(Frame());
    EXPECT_EQ(MainGame::PickupDropCooldown, -6);
    EXPECT_EQ(MainGame::PickupTimer, 600006);
}

// ---- Saves while a level loads --------------------------------------------------------------------

// The deactivation save and the exit save read what a running level load changes (the visited
// levels, the player, the story value): each first waits for the load, which is held here until a
// gameplay update would have ended.
TEST_F(MainGameTest, DeactivationAndExitSavesWaitForARunningLevelLoad) {
    const std::filesystem::path docs =
        std::filesystem::path(EMBER_TEST_TMP) / ("maingame-save-load-" + std::to_string(::getpid()));
    fw::ContentManager content(std::string(EMBER_SOURCE_DIR) + "/content");
    // The exit's save is on the disk once the exit is done; the deactivation's is on its way, and
    // there once the writes have finished.
    struct Case {
        const char* Name;
        std::function<void(MainGame&)> Act;
    } cases[] = {{"deactivation",
                  [](MainGame& g) {
                      // Going inactive queues the save and returns, so the writes have to be
                      // finished before the file is looked for.
                      g.SetActive(false);
                      MainGame::FinishSaves();
                  }},
                 {"exit", [](MainGame& g) { g.OnExiting(); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Without this, the slot written by the first case could pass for the second one's.
        std::filesystem::remove_all(docs);
        fw::Storage::SetDocumentsFolder(docs.string());
        game::SettingsFile::LoadAll();
        MainGame::Content = &content;
        MainGame::ProgressRecordInstance = std::make_shared<game::ProgressRecord>();
        // The story has to be past its opening values, or no slot is written at all.
        game::story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance,
                                              game::StoryBeat::SentForTheGatehouseSwitch);
        MainGame::PlayerInstance = std::make_shared<game::Player>();
        MainGame::WarpMenuInstance = std::make_shared<game::WarpMenu>();
        MainGame::ValuePanelInstance = std::make_shared<game::ValuePanel>();
        MainGame::PlayRunning = true;
        game_->SetActive(true);
        // The exit writes a slot of its own only when play is the current screen.
        game_->CurrentScreen = game::GameplayScreen::Instance(game_.get());
        MainGame::GameplayIdle = false;  // a gameplay update is running: the load waits for it
        game_->StartLevelLoad(-1, game::levelname::LevelNameTitle);
        ASSERT_TRUE(MainGame::LevelLoading);

        // The test does not set GameplayIdle until later, so the action itself has to let the held
        // load go on as well as wait for it.
        c.Act(*game_);
        EXPECT_FALSE(MainGame::LevelLoading);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(fw::Storage::ReadAllBytes(game::SaveFolder::SlotPath(1), bytes));
        const game::SlotReadResult slot = game::SlotFile::Read(bytes, game::SavePassphrase::Get());
        ASSERT_TRUE(slot.Verified());
        // The title level gets into this list through the load, so finding it in the file proves
        // that the save was taken afterwards.
        EXPECT_EQ(slot.Data.VisitedLevels, std::vector<std::string>{game::levelname::LevelNameTitle});
        // Frees a loader that is still held because a save did not wait, so that the join below
        // cannot hang.
        MainGame::GameplayIdle = true;
        game_->JoinLevelLoad();
        MainGame::Content = nullptr;
    }
    fw::Storage::SetDocumentsFolder("");
    std::filesystem::remove_all(docs);
}

// A save still on its way when the game is closed is on the disk once the exit is done, though an exit
// from a screen other than play writes no slot of its own.
TEST_F(MainGameTest, TheExitFinishesASaveStillOnItsWay) {
    const std::filesystem::path docs =
        std::filesystem::path(EMBER_TEST_TMP) / ("maingame-exit-writes-" + std::to_string(::getpid()));
    std::filesystem::remove_all(docs);
    std::filesystem::create_directories(docs);
    fw::Storage::SetDocumentsFolder(docs.string());
    game::SettingsFile::LoadAll();
    MainGame::ProgressRecordInstance = std::make_shared<game::ProgressRecord>();
    game::story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance,
                                          game::StoryBeat::SentForTheGatehouseSwitch);
    MainGame::PlayerInstance = std::make_shared<game::Player>();
    MainGame::WarpMenuInstance = std::make_shared<game::WarpMenu>();
    MainGame::ValuePanelInstance = std::make_shared<game::ValuePanel>();
    MainGame::PlayRunning = true;
    // Not the play screen, so the exit adds no save of its own and the file can come only from the
    // queued one.
    game_->CurrentScreen = std::make_shared<CountingScreen>(game_.get());
    std::thread release;
    {
        game::test::HeldSaveWriter held(docs.string());
        // A value to recognise the queued save by when the slot is read back.
        MainGame::PlayerInstance->Money = 77;
        // Queued means the save has been taken but not yet written, as the writer is held.
        ASSERT_EQ(MainGame::SaveProgress(), MainGame::SaveOutcome::Queued);
        // OnExiting blocks this thread until the write is done, so the writer has to be released
        // from another one.
        release = held.ReleaseSoon();
        game_->OnExiting();
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(fw::Storage::ReadAllBytes(game::SaveFolder::SlotPath(1), bytes));
        const game::SlotReadResult slot = game::SlotFile::Read(bytes, game::SavePassphrase::Get());
        EXPECT_TRUE(slot.Verified());
        EXPECT_EQ(slot.Data.Money, 77);
        // Joined before held goes out of scope; a std::thread destroyed while still joinable would
        // end the program.
        release.join();
    }
    fw::Storage::SetDocumentsFolder("");
    std::filesystem::remove_all(docs);
}

// The deactivation save logs "saved" only when it wrote the slot (once the writer has): before the
// story has begun it writes nothing and says so.
TEST_F(MainGameTest, TheDeactivationSaveSaysSavedOnlyWhenTheSlotWasWritten) {
    const std::filesystem::path docs =
        std::filesystem::path(EMBER_TEST_TMP) / ("maingame-save-log-" + std::to_string(::getpid()));
    std::vector<std::string> lines;
    fw::Log::SetSink([&lines](const std::string& line) { lines.push_back(line); });
    // The first two values lie before saving begins and the third after it, so both outcomes are
    // covered.
    for (const int story :
         {game::StoryBeat::NewGame, game::StoryBeat::SentToTheTerminal, game::StoryBeat::SentForTheGatehouseSwitch}) {
        SCOPED_TRACE(story);
        std::filesystem::remove_all(docs);
        fw::Storage::SetDocumentsFolder(docs.string());
        game::SettingsFile::LoadAll();
        MainGame::ProgressRecordInstance = std::make_shared<game::ProgressRecord>();
        game::story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, story);
        MainGame::PlayerInstance = std::make_shared<game::Player>();
        MainGame::WarpMenuInstance = std::make_shared<game::WarpMenu>();
        MainGame::ValuePanelInstance = std::make_shared<game::ValuePanel>();
        MainGame::PlayRunning = true;
        game_->SetActive(true);
        // Drops whatever the setup and the activation logged, leaving only the lines of the
        // deactivation.
        lines.clear();
        game_->SetActive(false);
        // The "saved" line comes once the slot has been written, so the writes must be finished
        // before the lines are searched.
        MainGame::FinishSaves();
        const bool written = std::filesystem::exists(game::SaveFolder::SlotPath(1));
        // The comparison is strict: at SentToTheTerminal itself nothing is written yet.
        EXPECT_EQ(written, story > game::StoryBeat::SentToTheTerminal);
        const auto has = [&lines](const char* text) {
            return std::find(lines.begin(), lines.end(), text) != lines.end();
        };
        // Together with the next check this asks for exactly one of the two messages.
        EXPECT_EQ(has(game::log::LogSaved), written);
        EXPECT_EQ(has(game::log::LogNothingSaved), !written);
    }
    fw::Log::SetSink({});
    fw::Storage::SetDocumentsFolder("");
    std::filesystem::remove_all(docs);
}

// ---- Sound cues ------------------------------------------------------------------------------

class CueTest : public MainGameTest {
protected:
    // Gives the camera a view from the origin, 1536 by 976, so that a source at (100, 100) is
    // heard.
    void SetUp() override {
        MainGameTest::SetUp();
        MainGame::CameraInstance->View = fw::Rectangle(0, 0, 1536, 976);
    }
    // The list of recent cues serves as the record of what was played, so these tests need no
    // sound bank. A comparison adds 1 when it is true.
    static int Count(const std::string& name) {
        int n = 0;
        for (const std::string& s : MainGame::RecentCueNames) n += s == name;
        return n;
    }
};

TEST_F(CueTest, OnlySourcesStrictlyInsideTheViewAreHeard) {
    // The edges themselves are outside: x of 0 and 1536 is silent, while 1 and 1535 are heard.
    struct Case {
        float X, Y;
        bool Heard;
    } cases[] = {{0, 100, false},    {1, 100, true},    {100, 0, false},   {100, 1, true},
                 {1536, 100, false}, {1535, 100, true}, {100, 976, false}, {-5, -5, false}};
    for (const Case& c : cases) {
        // Names and frames are parallel lists and are cleared together. An entry left from the
        // case before would block the cue whatever its position.
        MainGame::RecentCueNames.clear();
        MainGame::RecentCueFrames.clear();
        MainGame::PlaySound("cue", c.X, c.Y);
        EXPECT_EQ(Count("cue") == 1, c.Heard) << c.X << "," << c.Y;
    }
}

TEST_F(CueTest, ACueIsBlockedForFiveFramesAfterItPlays) {
    MainGame::PlaySound("boom", 100, 100);
    MainGame::PlaySound("boom", 100, 100);  // same frame
    EXPECT_EQ(Count("boom"), 1);
    ASSERT_EQ(MainGame::RecentCueFrames.size(), 1u);
    for (int frame = 1; frame <= 5; ++frame) {
        MainGame::AgeRecentCues();
        MainGame::PlaySound("boom", 100, 100);
        // Playing sets the count to 5 and ageing lowers it: 4 in frame F+1, 0 in F+5, which still
        // blocks. The exact value also shows that a blocked attempt does not start the count
        // again.
        EXPECT_EQ(MainGame::RecentCueFrames.back(), 5 - frame) << "frame F+" << frame << " must be blocked";
    }
    MainGame::AgeRecentCues();  // frame F+6: removed at its start
    EXPECT_EQ(Count("boom"), 0);
    MainGame::PlaySound("boom", 100, 100);
    EXPECT_EQ(Count("boom"), 1);
    EXPECT_EQ(MainGame::RecentCueFrames.back(), 5);
}

// When "a" is removed, "b" moves into its place and is passed over for that call, so two entries
// at 0 take two calls to go.
TEST_F(CueTest, RemovalDelaysTheEntryBehindByOneFrame) {
    MainGame::RecentCueNames = {"a", "b"};
    MainGame::RecentCueFrames = {0, 0};
    MainGame::AgeRecentCues();
    EXPECT_EQ(MainGame::RecentCueNames, std::vector<std::string>{"b"});
    MainGame::AgeRecentCues();
    EXPECT_TRUE(MainGame::RecentCueNames.empty());
}

// A cue plays at the sound volume, 0 to 100, as a fraction of the cue's own.
TEST_F(CueTest, ACuePlaysAtTheSoundVolume) {
    // The sound bank is built on this local engine, which is why the bank is dropped at the end of
    // the test.
    fw::AudioEngine engine("none");
    MainGame::SoundBank = std::make_shared<fw::SoundBank>(engine, "none");  // unknown cues play silently
    for (const float volume : {80.0f, 40.0f, 0.0f, 100.0f}) {
        MainGame::RecentCueNames.clear();
        MainGame::RecentCueFrames.clear();
        MainGame::SoundVolume = volume;
        const std::shared_ptr<fw::Cue> cue = MainGame::PlaySound("boom", 100, 100);
        ASSERT_NE(cue, nullptr) << volume;
        EXPECT_FLOAT_EQ(cue->Volume(), volume / 100.0f);
    }
    // The last round's cue is still in the recent list, and a blocked cue gives back no object.
    EXPECT_EQ(MainGame::PlaySound("boom", 100, 100), nullptr);  // blocked: nothing played
    MainGame::SoundBank.reset();
}

TEST_F(CueTest, SequencePlaysEachCueAfterItsDelayThenFallsIdle) {
    // Places the camera inside its own view, so a cue sounding from there passes the view test.
    MainGame::CameraInstance->Position = fw::Vector2(500, 500);
    // The first name plays at once; each delay is the wait before the name after it, so three
    // names need two delays.
    MainGame::PlayCueSequence({"a", "b", "c"}, {500, 300});
    EXPECT_EQ(MainGame::RecentCueNames, std::vector<std::string>{"a"});
    int frames = 0;
    while (Count("b") == 0 && frames < 100) {
        MainGame::StepCueSequence(16);
        ++frames;
    }
    // 31 frames make 496 ms, which is short of 500; the 32nd makes 512.
    EXPECT_EQ(frames, 32);  // 500 ms at 16 ms per frame
    frames = 0;
    while (Count("c") == 0 && frames < 100) {
        MainGame::StepCueSequence(16);
        ++frames;
    }
    // The wait starts again from 0 after each cue: 19 frames make 304 ms. Had the 12 ms left over
    // from the first wait counted, 18 frames would have reached 300.
    EXPECT_EQ(frames, 19);
    // A single delay of 0 at index 0 is the idle state, in which further steps play nothing.
    EXPECT_EQ(MainGame::CueSequenceDelays, std::vector<int>{0});
    EXPECT_EQ(MainGame::CueSequenceIndex, 0);
    MainGame::StepCueSequence(16);
    EXPECT_EQ(MainGame::RecentCueNames.size(), 3u);
}

TEST_F(CueTest, SequenceStopsAtADelayOfZeroOrLess) {
    MainGame::CameraInstance->Position = fw::Vector2(500, 500);
    MainGame::PlayCueSequence({"a", "b", "c"}, {100, 0});
    // 800 ms in all, while "b" is due after 7 frames. The delay of 0 behind it ends the sequence
    // instead of playing "c" at once.
    for (int i = 0; i < 50; ++i) MainGame::StepCueSequence(16);
    EXPECT_EQ(Count("b"), 1);
    EXPECT_EQ(Count("c"), 0);
    // The index stays on the delay that stopped the sequence; it goes back to 0 only when a
    // sequence runs to its end.
    EXPECT_EQ(MainGame::CueSequenceIndex, 1);
}

TEST_F(CueTest, SequenceWithTooFewNamesNeverReadsPastThem) {
    // The first delay runs out with no second name to play, so the sequence has to fall idle
    // without touching the list of names.
    MainGame::PlayCueSequence({"a"}, {16, 16});
    for (int i = 0; i < 5; ++i) MainGame::StepCueSequence(16);
    EXPECT_EQ(MainGame::CueSequenceDelays, std::vector<int>{0});
}

TEST(DirectionFromAngleTest, ZeroIsUpAndQuarterTurnsGoClockwise) {
    struct Case {
        float Angle;
        fw::Vector2 Expected;
    } cases[] = {{0.0f, {0, -1}},
                 {std::numbers::pi_v<float> / 2, {1, 0}},
                 {std::numbers::pi_v<float>, {0, 1}},
                 {-std::numbers::pi_v<float> / 2, {-1, 0}}};
    // Y grows downward, so up is (0, -1). Pi has no exact float, so its sine is not quite 0 and
    // the comparison needs a tolerance.
    for (const Case& c : cases) {
        const fw::Vector2 v = MainGame::DirectionFromAngle(c.Angle);
        EXPECT_NEAR(v.X, c.Expected.X, 1e-6f);
        EXPECT_NEAR(v.Y, c.Expected.Y, 1e-6f);
    }
}

// ---- On-screen pad and timed hint --------------------------------------------------------------

class PadTest : public MainGameTest {
protected:
    void SetUp() override {
        MainGameTest::SetUp();
        using fw::Buttons;
        for (Buttons b :
             {Buttons::A, Buttons::X, Buttons::Y, Buttons::B, Buttons::LeftShoulder, Buttons::Start, Buttons::Back,
              Buttons::DPadUp, Buttons::RightShoulder, Buttons::LeftTrigger, Buttons::RightTrigger}) {
            fw::ButtonDefinition d;
            d.Button = b;
            // These four are on from the start; the others wait for the player's abilities.
            d.Enabled = b == Buttons::A || b == Buttons::Start || b == Buttons::Back || b == Buttons::DPadUp;
            fw::VirtualGamepad::ButtonDefinitions.push_back(d);
        }
        MainGame::PlayerInstance = std::make_shared<game::Player>();
    }
    // Dereferences the found button directly, so ask only for buttons that SetUp has registered.
    static bool Enabled(fw::Buttons b) { return fw::VirtualGamepad::FindButton(b)->Enabled; }
};

TEST_F(PadTest, ButtonsFollowTheAbilitiesAndSomeStayOnForTheRun) {
    using fw::Buttons;
    // This refers to the first player and must not be used once PlayerInstance is replaced below.
    game::Player& p = *MainGame::PlayerInstance;
    p.HasTeleport = true;
    p.HasDash = true;
    p.Weapons.resize(2);
    MainGame::UpdatePadButtons();
    EXPECT_TRUE(Enabled(Buttons::LeftTrigger));
    EXPECT_TRUE(Enabled(Buttons::RightTrigger));
    EXPECT_TRUE(Enabled(Buttons::LeftShoulder));
    EXPECT_TRUE(Enabled(Buttons::Y));
    EXPECT_TRUE(Enabled(Buttons::RightShoulder));
    EXPECT_FALSE(Enabled(Buttons::X));
    EXPECT_FALSE(Enabled(Buttons::B));

    // A new game: the teleport goes, the dash and weapon buttons stay enabled.
    MainGame::PlayerInstance = std::make_shared<game::Player>();
    // The triggers are set both ways from the teleport ability, whereas the dash and weapon
    // buttons are only ever switched on here.
    MainGame::UpdatePadButtons();
    EXPECT_FALSE(Enabled(Buttons::LeftTrigger));
    EXPECT_FALSE(Enabled(Buttons::RightTrigger));
    EXPECT_TRUE(Enabled(Buttons::LeftShoulder));
    EXPECT_TRUE(Enabled(Buttons::Y));
    EXPECT_TRUE(Enabled(Buttons::RightShoulder));
    EXPECT_TRUE(Enabled(Buttons::A));

    MainGame::PlayerInstance->HasThrow = true;
    MainGame::UpdatePadButtons();
    EXPECT_TRUE(Enabled(Buttons::B));
}

// On a desktop the pad is for touch: hidden while keys or a controller play, shown from the first
// touch, gone again (its fingers let go) at the next key or controller button.
TEST_F(PadTest, PadShowsOnlyOnceTouchIsUsed) {
    int64_t now = 0;
    auto frame = [&now] {
        // One step of 16 ms in the order the pad relies on: the input frame opens, the state is
        // polled, and only then is the pad's visibility decided.
        fw::input::NewFrame(now += 16);
        game::InputState::Poll();
        MainGame::ShowVirtualPad();
        return fw::VirtualGamepad::Visible;
    };
    EXPECT_FALSE(frame());
    fw::input::KeyDown(fw::Keys::Right);
    EXPECT_FALSE(frame());
    fw::input::KeyUp(fw::Keys::Right);
    frame();
    fw::input::TouchDown(1, 100.0f, 600.0f);
    EXPECT_TRUE(frame());
    fw::input::TouchUp(1);
    // Lifting the finger does not hide the pad; it stays until a key or controller button is
    // pressed.
    EXPECT_TRUE(frame());
    EXPECT_TRUE(frame());
    fw::input::KeyDown(fw::Keys::Z);
    EXPECT_FALSE(frame());
    fw::input::KeyUp(fw::Keys::Z);
    // Releasing the key does not bring the pad back either; that takes a new touch.
    EXPECT_FALSE(frame());
    fw::input::TouchDown(2, 100.0f, 600.0f);
    EXPECT_TRUE(frame());
    fw::input::TouchUp(2);
    frame();
    ASSERT_TRUE(fw::input::ControllerButton("a", true));
    EXPECT_FALSE(frame());
    fw::input::ControllerButton("a", false);
    fw::input::ControllerConnected(false);
    // Input state is global, so held keys, touches and the controller are cleared for later tests.
    fw::input::ResetAll();
}

TEST_F(PadTest, TimedHintHighlightsBackUntilTheMapOpensOrTwentySecondsPass) {
    MainGame::MapViewInstance = std::make_shared<game::MapView>();
    MainGame::ShowTimedHint();
    EXPECT_FLOAT_EQ(MainGame::MapViewInstance->Zoom, 2.0f);
    EXPECT_TRUE(fw::VirtualGamepad::FindButton(fw::Buttons::Back)->Highlight);
    for (int i = 0; i < 1249; ++i) MainGame::StepTimedHint(16);  // 19984 ms
    EXPECT_TRUE(MainGame::TimedHintActive);
    // The 1250th step reaches 20000 ms exactly, and that is enough to end the hint, reset its
    // timer and take the highlight off.
    MainGame::StepTimedHint(16);
    EXPECT_FALSE(MainGame::TimedHintActive);
    EXPECT_FLOAT_EQ(MainGame::TimedHintTimer, 0.0f);
    EXPECT_FALSE(fw::VirtualGamepad::FindButton(fw::Buttons::Back)->Highlight);

    MainGame::ShowTimedHint();
    // An open map ends the hint at the next step, however little time has passed.
    MainGame::MapViewInstance->IsOpen = true;
    MainGame::StepTimedHint(16);
    EXPECT_FALSE(MainGame::TimedHintActive);
}

}  // namespace
