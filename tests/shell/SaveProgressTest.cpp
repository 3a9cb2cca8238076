// Saving, continuing and starting slots through MainGame, against a temporary documents folder.
#include <atomic>
#include <cctype>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <limits>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "dialogue/FlightSequence.h"
#include "fw/ContentManager.h"
#include "fw/Crypto.h"
#include "fw/Log.h"
#include "fw/Storage.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "level/LevelTestSupport.h"
#include "level/LevelValues.h"
#include "names/AcquiredItem.h"
#include "names/KindNames.h"
#include "names/LevelNames.h"
#include "names/LogNames.h"
#include "names/SaveNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "player/AutoGun.h"
#include "player/ChargeGun.h"
#include "player/Player.h"
#include "player/ScatterGun.h"
#include "progress/Achievements.h"
#include "progress/ProgressRecord.h"
#include "progress/SlotSummary.h"
#include "progress/StorySteps.h"
#include "shell/HeldSaveWriter.h"
#include "shell/MainGame.h"
#include "shell/SaveFolder.h"
#include "shell/SavePassphrase.h"
#include "shell/SaveWriter.h"
#include "shell/SettingsFile.h"
#include "shell/SlotFile.h"
#include "ui/CreditsSequence.h"
#include "ui/Hud.h"
#include "ui/PauseMenu.h"
#include "ui/TitleScreen.h"
#include "ui/ValuePanel.h"
#include "ui/WarpMenu.h"
#include "world/ContinueLanding.h"
#include "world/LevelReader.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// A file as the saves left it: the writes on their way land first.
std::vector<uint8_t> Bytes(const std::string& path) {
    MainGame::FinishSaves();
    std::vector<uint8_t> b;
    fw::Storage::ReadAllBytes(path, b);
    return b;
}

// A walled room of 30 x 25 cells with its start cell inside the walls.
test::LevelFile PlainRoom() {
    test::LevelFile room;
    room.Width = 30;
    room.Height = 25;
    room.Framed();
    room.Collision[{20, 4}] = collision::StartCell;
    return room;
}

class SaveProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ =
            fs::temp_directory_path() / ("ember-save-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        fs::create_directories(root_ / "docs");
        fs::create_directories(root_ / "content" / "saves");
        // The levels the slots here continue in have maps that load (a continue lands elsewhere
        // otherwise): a plain walled room, large enough for the places saved. The camp has none.
        fs::create_directories(root_ / "content" / "maps");
        // The title's, the developer's and the editor's levels have maps too, and are no room of play.
        for (const char* level : {levelname::LevelNameGateRoom, levelname::LevelNameWaveRoom, levelname::LevelNameTitle,
                                  levelname::LevelNameDevStart, "editor.tmx"})
            std::ofstream(root_ / "content" / "maps" / level) << PlainRoom().Text();
        fw::Storage::SetDocumentsFolder((root_ / "docs").string());
        content_ = std::make_unique<fw::ContentManager>((root_ / "content").string());
        MainGame::Content = content_.get();
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        MainGame::PlayerInstance = std::make_shared<Player>();
        MainGame::WarpMenuInstance = std::make_shared<WarpMenu>();
        MainGame::ValuePanelInstance = std::make_shared<ValuePanel>();
        MainGame::PauseMenuInstance = std::make_shared<PauseMenu>();
        MainGame::CreditsInstance = std::make_shared<CreditsSequence>();
        MainGame::FlightSequenceInstance = std::make_shared<FlightSequence>();
        MainGame::PlayRunning = true;
        fw::Log::SetQuiet(true);
        fw::Log::SetSink([this](const std::string& line) { log_.push_back(line); });
        SettingsFile::LoadAll();  // as the content thread's hand-off does before any play
    }

    void TearDown() override {
        MainGame::FinishSaves();  // no write lands in the folder after it is gone
        fw::Log::SetSink(nullptr);
        fw::Log::SetQuiet(false);
        fw::Storage::SetDocumentsFolder("");
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // A save as play asks for it, then the wait the game makes before it reads the files back: what
    // the slot's write came to, or what the save said when it handed nothing over.
    static MainGame::SaveOutcome Save() {
        const MainGame::SaveOutcome asked = MainGame::SaveProgress();
        const MainGame::SaveOutcome written = MainGame::FinishSaves();
        return asked == MainGame::SaveOutcome::Queued ? written : asked;
    }

    // A HUD for play, and a frame of it at each call: how many notices of this text it put up.
    static std::function<int()> Telling(const char* text) {
        auto hud = std::make_shared<Hud>();
        MainGame::HudInstance = hud;
        return [hud, text] {
            fw::GameTime frame;
            frame.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(16);
            hud->Update(frame);
            int n = 0;
            for (const FloatingText& note : hud->Notifications) n += note.Text == text ? 1 : 0;
            hud->Notifications.clear();
            return n;
        };
    }

    ProgressRecord& Record() { return *MainGame::ProgressRecordInstance; }
    Player& ThePlayer() { return *MainGame::PlayerInstance; }

    // A slot worth continuing.
    void PlaySomething() {
        story::SetStoryProgressForTests(Record(), StoryBeat::SentForTheGatehouseSwitch);
        Record().CheckpointLevel = levelname::LevelNameGateRoom;
        Record().CheckpointPosition = {447.9f, 1280.0f};
        Record().PlayHours = 2;
        Record().PlayMinutes = 5;
        Record().AcquiredItems = {AcquiredItem::ChargeGun, AcquiredItem::AutoGun, AcquiredItem::ScatterGun,
                                  AcquiredItem::BombBag, AcquiredItem::DashBoots};
        Record().CollectedNotes = {1, 104};
        Record().VisitedLevels = {levelname::LevelNameStart, levelname::LevelNameGateRoom};
        Record().UsedObjects = {ItemRecord(levelname::LevelNameGateRoom, "chest", {64, 640})};
        Record().StoryFlag5 = true;
        Record().MoneyCollected = 77;
        ThePlayer().Lives = 9;
        ThePlayer().Money = 123;
        ThePlayer().MaxHealth = 25;
        ThePlayer().MaxThrowables = 1;
        ThePlayer().Weapons = {std::make_shared<AutoGun>(), std::make_shared<ScatterGun>()};
        MainGame::WarpMenuInstance->Unlocked[3] = true;
        MainGame::ValuePanelInstance->SecondLine = 42;
    }

    // Back to a fresh record and player, as the title screen does before continuing a slot.
    void ForgetEverything() {
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        Record().ClearForSlotLoad();
        MainGame::PlayerInstance = std::make_shared<Player>();
        MainGame::WarpMenuInstance->Unlocked = {};
        MainGame::ValuePanelInstance->SecondLine = 0;
        MainGame::LoadFailed = false;
    }

    std::string SlotPath(int slot) { return SaveFolder::SlotPath(slot); }
    bool Logged(const std::string& text) {
        for (const std::string& line : log_) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    fs::path root_;
    std::unique_ptr<fw::ContentManager> content_;
    std::vector<std::string> log_;
    static inline int counter_ = 0;
};

TEST_F(SaveProgressTest, SavedSlotContinuesWithTheSameValues) {
    PlaySomething();
    Save();
    ASSERT_TRUE(fw::Storage::Exists(SlotPath(1)));
    ForgetEverything();

    MainGame::LoadSlot();
    ASSERT_FALSE(MainGame::LoadFailed);
    EXPECT_EQ(Record().StoryProgress, StoryBeat::SentForTheGatehouseSwitch);
    EXPECT_EQ(Record().CheckpointLevel, levelname::LevelNameGateRoom);
    EXPECT_EQ(Record().CheckpointPosition, fw::Vector2(447.0f, 1280.0f));
    EXPECT_EQ(Record().PlayHours, 2);
    EXPECT_EQ(Record().CollectedNotes, (std::vector<int>{1, 104}));
    EXPECT_EQ(Record().VisitedLevels.size(), 2u);
    ASSERT_EQ(Record().UsedObjects.size(), 1u);
    EXPECT_EQ(Record().UsedObjects[0].Position, fw::Vector2(64.0f, 640.0f));
    EXPECT_TRUE(Record().StoryFlag5);
    EXPECT_EQ(Record().MoneyCollected, 77);
    EXPECT_EQ(ThePlayer().Lives, 9);
    EXPECT_EQ(ThePlayer().Money, 123);
    EXPECT_EQ(ThePlayer().MaxHealth, 25);
    EXPECT_TRUE(MainGame::WarpMenuInstance->Unlocked[3]);
    EXPECT_EQ(MainGame::ValuePanelInstance->SecondLine, 42);
    // Weapons follow the acquired ids (1 scatter, then 3 auto), not the saved order.
    ASSERT_EQ(ThePlayer().Weapons.size(), 2u);
    EXPECT_NE(dynamic_cast<ScatterGun*>(ThePlayer().Weapons[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<AutoGun*>(ThePlayer().Weapons[1].get()), nullptr);
    EXPECT_EQ(ThePlayer().CurrentWeapon, ThePlayer().Weapons[0]);
    EXPECT_NE(ThePlayer().ChargeGun, nullptr);
    EXPECT_TRUE(ThePlayer().HasThrow);
    EXPECT_EQ(ThePlayer().MaxThrowables, 3);
    EXPECT_TRUE(ThePlayer().HasDash);

    MainGame::LoadProgress();
    EXPECT_TRUE(MainGame::SlotSummaries[0].Exists);
    EXPECT_EQ(MainGame::SlotSummaries[0].Lives, "9");
    EXPECT_EQ(MainGame::SlotSummaries[0].PlayTime, SlotFile::PlayTimeSummary(2, 5, 0));
    EXPECT_EQ(MainGame::SlotSummaries[0].Completion, SlotFile::CompletionSummary(20));
    EXPECT_FALSE(MainGame::SlotSummaries[1].Exists);
    EXPECT_TRUE(MainGame::SlotSummaries[1].Date.empty());
}

// The title's continue resets the record and the player before every load, so continuing twice
// in one run (or after playing another game) gives the file's lists once, not appended.
TEST_F(SaveProgressTest, ContinuingTwiceInOneRunGivesTheFilesValuesEachTime) {
    PlaySomething();
    Save();
    const std::vector<int> savedItems = Record().AcquiredItems;
    const std::vector<std::string> savedLevels = Record().VisitedLevels;
    MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();  // as a new run has it
    TitleScreen title(nullptr);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ThePlayer().Health = 3;
        ThePlayer().ControlsLocked = true;
        Record().StoryFlag2 = true;
        MainGame::CurrentSlot = 1;
        MainGame::SlotSummaries[0].Exists = true;
        title.StartSelectedSlot();
        ASSERT_FALSE(MainGame::LoadFailed);
        EXPECT_EQ(Record().AcquiredItems, savedItems);
        EXPECT_EQ(Record().VisitedLevels, savedLevels);
        EXPECT_EQ(Record().CollectedNotes, (std::vector<int>{1, 104}));
        EXPECT_EQ(Record().UsedObjects.size(), 1u);
        EXPECT_FALSE(Record().StoryFlag2);
        EXPECT_EQ(ThePlayer().Health, 10);
        EXPECT_FALSE(ThePlayer().ControlsLocked);
        EXPECT_EQ(ThePlayer().Lives, 10);  // the file's nine and the one a continue grants
        EXPECT_EQ(ThePlayer().Weapons.size(), 2u);
        EXPECT_EQ(MainGame::NextLevelName, levelname::LevelNameGateRoom);
        // Playing on between the two continues adds to the lists in memory.
        Record().AcquiredItems.push_back(AcquiredItem::FirstSong);
        Record().VisitedLevels.push_back("elsewhere.tmx");
    }
}

TEST_F(SaveProgressTest, SlotFileIsWrittenOnlyDuringPlayPastTheOpening) {
    struct Case {
        const char* Name;
        int Progress;
        bool Playing;
        bool DevelopmentFlag;
        bool Written;
    };
    const Case cases[] = {
        {"progress 0", StoryBeat::NewGame, true, true, false},
        {"progress 1", StoryBeat::SentToTheTerminal, true, true, false},
        {"progress 2", StoryBeat::SentToTheHermit, true, true, true},
        {"title screen ran last", StoryBeat::SentForTheGatehouseSwitch, false, true, false},
        {"developer build", StoryBeat::SentForTheGatehouseSwitch, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fw::Storage::Delete(SlotPath(1));
        story::SetStoryProgressForTests(Record(), c.Progress);
        MainGame::PlayRunning = c.Playing;
        MainGame::DevelopmentFlag = c.DevelopmentFlag;
        Save();
        EXPECT_EQ(fw::Storage::Exists(SlotPath(1)), c.Written);
        // The settings file is written by every save.
        EXPECT_TRUE(fw::Storage::Exists(SaveFolder::SettingsPath()));
    }
}

// The ambush's scene in progress is never kept; the detour's mark is, since Marrow waits there for a
// player who comes back to it.
TEST_F(SaveProgressTest, SavingChangesProgress44AndKeeps3InTheRunningGame) {
    for (auto [before, after] : {std::pair{StoryBeat::AmbushSprung, StoryBeat::AtTheAmbushHall},
                                 std::pair{StoryBeat::SentThroughTheDetour, StoryBeat::SentThroughTheDetour},
                                 std::pair{StoryBeat::AmbushFoesStanding, StoryBeat::AmbushFoesStanding}}) {
        story::SetStoryProgressForTests(Record(), before);
        Save();
        EXPECT_EQ(Record().StoryProgress, after);
        SlotReadResult r = SlotFile::Read(Bytes(SlotPath(1)), SavePassphrase::Get());
        ASSERT_TRUE(r.Verified());
        EXPECT_EQ(r.Data.StoryProgress, after);
    }
}

TEST_F(SaveProgressTest, DamagedSlotFallsBackToItsBackupAndIsKeptAside) {
    PlaySomething();
    ThePlayer().Money = 1;
    Save();
    ThePlayer().Money = 2;
    Save();
    const std::vector<uint8_t> backup = Bytes(SaveFolder::BackupPath(1));
    std::vector<uint8_t> damaged = Bytes(SlotPath(1));
    damaged.back() = damaged.back() == 'A' ? 'B' : 'A';  // one digest digit changed
    ASSERT_TRUE(fw::Storage::WriteAllBytes(SlotPath(1), damaged));
    ForgetEverything();

    MainGame::LoadSlot();
    EXPECT_FALSE(MainGame::LoadFailed);
    EXPECT_EQ(ThePlayer().Money, 1);  // the backup's value
    EXPECT_EQ(Bytes(SlotPath(1)), backup);
    EXPECT_EQ(Bytes(SlotPath(1) + save::SuffixDamaged), damaged);
    EXPECT_TRUE(Logged(log::LogBackupRestored));
    EXPECT_TRUE(MainGame::TakeSlotRestored());  // play tells the player, once
    EXPECT_FALSE(MainGame::TakeSlotRestored());
    ForgetEverything();
    MainGame::LoadSlot();
    EXPECT_FALSE(MainGame::TakeSlotRestored());  // a sound slot says nothing
}

TEST_F(SaveProgressTest, UnreadableSlotWithAGoodBackupStillShowsAndContinues) {
    PlaySomething();
    Save();
    ThePlayer().Lives = 4;
    Save();
    std::vector<uint8_t> cut = Bytes(SlotPath(1));
    cut.resize(10);  // not even the summary can be read
    ASSERT_TRUE(fw::Storage::WriteAllBytes(SlotPath(1), cut));

    MainGame::LoadProgress();
    EXPECT_TRUE(MainGame::SlotSummaries[0].Exists);
    EXPECT_EQ(MainGame::SlotSummaries[0].Lives, "9");
    ForgetEverything();
    MainGame::LoadSlot();
    EXPECT_FALSE(MainGame::LoadFailed);
    EXPECT_EQ(ThePlayer().Lives, 9);
    EXPECT_EQ(Bytes(SlotPath(1) + save::SuffixDamaged), cut);
}

TEST_F(SaveProgressTest, DamagedSlotWithoutGoodCopyFailsAndIsKeptAsideNotDeleted) {
    PlaySomething();
    Save();
    std::vector<uint8_t> damaged = Bytes(SlotPath(1));
    damaged[damaged.size() / 2] ^= 0x40;
    ASSERT_TRUE(fw::Storage::WriteAllBytes(SlotPath(1), damaged));
    ForgetEverything();

    MainGame::LoadSlot();
    EXPECT_TRUE(MainGame::LoadFailed);
    EXPECT_EQ(Bytes(SlotPath(1)), damaged);  // loading alone never touches the file

    MainGame::SlotSummaries[0].Exists = true;
    MainGame::SetAsideDamagedSlot(1);
    EXPECT_FALSE(fw::Storage::Exists(SlotPath(1)));
    EXPECT_EQ(Bytes(SlotPath(1) + save::SuffixDamaged), damaged);
    EXPECT_FALSE(MainGame::SlotSummaries[0].Exists);

    // A second damaged file of the same slot gets a name of its own.
    ASSERT_TRUE(fw::Storage::WriteAllBytes(SlotPath(1), {1, 2, 3}));
    MainGame::SetAsideDamagedSlot(1);
    EXPECT_EQ(Bytes(SlotPath(1) + save::SuffixDamaged), damaged);
    EXPECT_EQ(Bytes(SlotPath(1) + save::SuffixDamaged + "1"), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(SaveProgressTest, FailedDigestKeepsWhatWasReadAndTheSavedWeaponList) {
    SlotData d;
    d.CheckpointLevel = levelname::LevelNameStart;
    d.StoryProgress = StoryBeat::SentBackThroughTheTunnels;
    d.Money = 555;
    d.WeaponIds = {save::WeaponIdScatterGun, save::WeaponIdScatterGun, "unknown"};
    d.AcquiredItems = {AcquiredItem::AutoGun};
    std::vector<uint8_t> bytes = SlotFile::Write(d, SavePassphrase::Get());
    for (size_t i = bytes.size() - 32; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(std::tolower(bytes[i]));
    ASSERT_TRUE(fw::Storage::WriteAllBytes(SlotPath(1), bytes));
    ForgetEverything();

    MainGame::LoadSlot();
    EXPECT_TRUE(MainGame::LoadFailed);
    EXPECT_TRUE(Logged(log::LogDigestMismatch));
    EXPECT_EQ(ThePlayer().Money, 555);
    EXPECT_EQ(Record().StoryProgress, StoryBeat::SentBackThroughTheTunnels);
    ASSERT_EQ(ThePlayer().Weapons.size(), 2u);  // not rebuilt from the acquired ids
    EXPECT_NE(dynamic_cast<ScatterGun*>(ThePlayer().Weapons[1].get()), nullptr);
    EXPECT_EQ(ThePlayer().CurrentWeapon, ThePlayer().Weapons[0]);
}

// A slot file cut short keeps, as a failed load, each field read in full before the cut and leaves
// every later one as it was, whatever field the cut falls in; a list counts from the moment it begins.
TEST_F(SaveProgressTest, ASlotCutShortKeepsTheFieldsBeforeTheCut) {
    PlaySomething();
    Save();
    const std::vector<uint8_t> whole = Bytes(SlotPath(1));
    struct Kept {
        const char* Name;
        int Field;  // its place in the file, from 1
        int (*Value)();
        void (*Put)(int);
        int Saved;
    };
#define EMBER_KEPT(name, field, place, saved)                                       \
    {                                                                               \
        name, field, []() -> int { return place; }, [](int v) { place = v; }, saved \
    }
    const Kept kept[] = {
        EMBER_KEPT("play hours", 9, MainGame::ProgressRecordInstance->PlayHours, 2),
        EMBER_KEPT("lives", 12, MainGame::PlayerInstance->Lives, 9),
        EMBER_KEPT("money", 13, MainGame::PlayerInstance->Money, 123),
        EMBER_KEPT("maximum health", 14, MainGame::PlayerInstance->MaxHealth, 25),
        {"story progress", 26, []() -> int { return MainGame::ProgressRecordInstance->StoryProgress; },
         [](int v) { story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, v); },
         StoryBeat::SentForTheGatehouseSwitch},
        EMBER_KEPT("money collected", 58, MainGame::ProgressRecordInstance->MoneyCollected, 77),
        EMBER_KEPT("second panel value", 63, MainGame::ValuePanelInstance->SecondLine, 42),
    };
#undef EMBER_KEPT
    constexpr int Untouched = 3;  // in every range, and no value the slot holds
    const int completionField = 3;
    const int notesField = 67;
    // One cut for each number of fields read in full.
    std::vector<int> seen;
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        std::vector<uint8_t> bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        const int fields = SlotFile::Read(bytes, SavePassphrase::Get()).FieldsRead;
        if (std::find(seen.begin(), seen.end(), fields) != seen.end()) continue;
        seen.push_back(fields);
        SCOPED_TRACE("cut after " + std::to_string(fields) + " fields");
        ASSERT_TRUE(fw::Storage::WriteAllBytes(SlotPath(1), bytes));
        fw::Storage::Delete(SaveFolder::BackupPath(1));
        ForgetEverything();
        MainGame::SlotSummaries[0] = SlotSummary{};
        for (const Kept& k : kept) k.Put(Untouched);

        MainGame::LoadSlot();
        EXPECT_TRUE(MainGame::LoadFailed);
        for (const Kept& k : kept) EXPECT_EQ(k.Value(), fields >= k.Field ? k.Saved : Untouched) << k.Name;
        EXPECT_EQ(MainGame::SlotSummaries[0].Completion,
                  fields >= completionField ? SlotFile::CompletionSummary(20) : std::string());
        if (fields >= notesField) {
            EXPECT_EQ(Record().CollectedNotes, (std::vector<int>{1, 104}));
        } else if (fields < notesField - 1) {
            EXPECT_TRUE(Record().CollectedNotes.empty());
        }
    }
    EXPECT_EQ(seen.size(), 72u);
}

// A sealed slot can hold any value (the passphrase ships with the game): each value the game counts
// with, converts or places things at is clamped where it is read, with one log line, and the game
// then runs on it without overflowing (the sanitizers of the test build stop at the first one).
TEST_F(SaveProgressTest, ExtremeSlotValuesAreClampedWhereRead) {
    constexpr int Big = std::numeric_limits<int>::max();
    constexpr int Low = std::numeric_limits<int>::min();
    SlotData d;
    d.CheckpointLevel = levelname::LevelNameStart;
    d.PlayDays = d.PlayHours = d.PlayMinutes = d.PlaySeconds = Big;
    d.Lives = d.Money = d.MaxHealth = d.MaxEnergy = d.MaxThrowables = d.AirAbility = Big;
    d.CheckpointX = Big;
    d.CheckpointY = Low;
    d.StoryProgress = Big;
    d.StoryCounter = Big;
    d.CountAchievement11 = d.HealthAtLevelStart = d.CountAchievements7And8 = d.CountAchievements9And10 = Big;
    d.CountAchievement18 = d.MoneyCollected = d.CountAchievement4 = d.CountAchievement5 = Big;
    d.UsedObjects = {ItemRecord(levelname::LevelNameStart, kind::KindItemDispenser, {3.0e9f, -3.0e9f})};
    d.SwitchStates = {ItemRecord(levelname::LevelNameStart, "True", {64.0f, 3.0e9f})};
    ASSERT_TRUE(fw::Storage::WriteAllBytes(SlotPath(1), SlotFile::Write(d, SavePassphrase::Get())));
    ForgetEverything();

    MainGame::LoadSlot();
    ASSERT_FALSE(MainGame::LoadFailed);
    int clamped = 0;
    for (const std::string& line : log_) clamped += line.rfind(log::LogSlotValueClamped, 0) == 0;
    EXPECT_EQ(clamped, 25);
    EXPECT_EQ(Record().PlaySeconds, 59);
    EXPECT_EQ(Record().PlayHours, 23);
    EXPECT_EQ(Record().StoryProgress, StoryBeat::StoryEnded);
    EXPECT_EQ(ThePlayer().Lives, SlotFile::MaxLives);
    EXPECT_EQ(ThePlayer().MaxHealth, SlotFile::MaxPlayerValue);
    EXPECT_EQ(ThePlayer().JumpAbility, SlotFile::MaxAirAbility);
    EXPECT_EQ(Record().CheckpointPosition,
              fw::Vector2(levelvalue::MaxWorldCoordinate, -levelvalue::MaxWorldCoordinate));
    EXPECT_EQ(Record().UsedObjects[0].Position.X, levelvalue::MaxWorldCoordinate);

    // What the game then does with them.
    for (int i = 0; i < 3; ++i) Record().AdvancePlayClock(1001);
    Achievements achievements;
    for (int n = 1; n <= Achievements::Count; ++n) achievements.Check(n);
    ThePlayer().Lives += 1;
    ThePlayer().MaxHealth += 20;
    Record().StoryCounter += 1;
    Save();
    EXPECT_FALSE(Logged(log::LogSaveFailed));
}

// The writer writes only what its reader takes as it is: a value the play ran past its range (a slot
// at the limits, played on) is saved at the limit, with the reader's log line, and reads back
// unclamped.
TEST_F(SaveProgressTest, TheWriterClampsWhereTheReaderClamps) {
    struct Case {
        const char* Name;
        std::function<void()> Play;
        std::function<int(const SlotData&)> Stored;
        int Expected;
        bool Clamped;  // the writer logs the value it brought into range
    };
    const Case cases[] = {
        {"lives past the most a slot keeps", [this] { ThePlayer().Lives = SlotFile::MaxLives + 3365; },
         [](const SlotData& d) { return d.Lives; }, SlotFile::MaxLives, true},
        {"lives at the most", [this] { ThePlayer().Lives = SlotFile::MaxLives; },
         [](const SlotData& d) { return d.Lives; }, SlotFile::MaxLives, false},
        {"a day past the play clock's days", [this] { Record().PlayDays = SlotFile::MaxPlayDays + 1; },
         [](const SlotData& d) { return d.PlayDays; }, SlotFile::MaxPlayDays, true},
        {"money past its most", [this] { ThePlayer().Money = SlotFile::MaxMoney + 1; },
         [](const SlotData& d) { return d.Money; }, SlotFile::MaxMoney, true},
        {"a story counter below nothing", [this] { Record().StoryCounter = -1; },
         [](const SlotData& d) { return d.StoryCounter; }, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ForgetEverything();
        PlaySomething();
        c.Play();
        log_.clear();
        ASSERT_EQ(Save(), MainGame::SaveOutcome::Written);
        SlotReadResult read = SlotFile::Read(Bytes(SlotPath(1)), SavePassphrase::Get());
        ASSERT_TRUE(read.Verified());
        EXPECT_EQ(c.Stored(read.Data), c.Expected);
        EXPECT_EQ(Logged(log::LogSlotValueClamped), c.Clamped);
        int notes = 0;
        SlotFile::ClampToValidRanges(read.Data, [&notes](const std::string&) { ++notes; });
        EXPECT_EQ(notes, 0) << "the reader would clamp what the writer wrote";
    }
}

// What a sound slot names is never a reason to call it damaged: a checkpoint level that could leave
// the level folder, or no name at all, is kept out of the record and the continue lands in the camp;
// a screen's level (the title's, the developer's, the editor's, the credits') is kept, and lands in the
// camp too, as the card says. Nothing is set aside.
TEST_F(SaveProgressTest, WhateverASoundSlotNamesItLoadsAndLandsInTheCamp) {
    std::ofstream(root_ / "content" / "maps" / levelname::LevelNameStart) << PlainRoom().Text();
    const struct {
        const char* Level;
        std::string Kept;
    } cases[] = {{"../../etc/passwd", ""},
                 {"/tmp/x.tmx", ""},
                 {"maps/start.tmx", ""},
                 {"", ""},
                 {levelname::LevelNameTitle, levelname::LevelNameTitle},
                 {"title", "title"},
                 {levelname::LevelNameDevStart, levelname::LevelNameDevStart},
                 {"editor", "editor"},
                 {"editor.tmx", "editor.tmx"},
                 {levelname::LevelNameCredits, levelname::LevelNameCredits}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Level);
        SlotData d;
        d.CheckpointLevel = c.Level;
        d.CheckpointMarker = ProgressCheckpointMark;
        d.StoryProgress = StoryBeat::SentBackThroughTheTunnels;
        ASSERT_TRUE(fw::Storage::WriteAllBytes(SlotPath(1), SlotFile::Write(d, SavePassphrase::Get())));
        ForgetEverything();
        Record().CheckpointLevel = "what an earlier game left.tmx";
        EXPECT_TRUE(MainGame::SlotLoadable(1));
        MainGame::LoadSlot();
        EXPECT_FALSE(MainGame::LoadFailed);
        EXPECT_EQ(Record().CheckpointLevel, c.Kept);
        EXPECT_TRUE(Record().CheckpointReached);
        const ContinueLanding landing = ContinueLanding::OfRecord(Record(), LevelReader::ReadMap);
        EXPECT_EQ(landing.Landing, ContinueLanding::Where::InTheCamp);
        EXPECT_EQ(landing.LevelName, levelname::LevelNameStart);
        EXPECT_FALSE(fs::exists(SlotPath(1) + save::SuffixDamaged));
    }
}

// The visited rooms come back one entry per name, the first kept, whatever the file repeats and
// whatever the level behind the title recorded first; a continue and a save in turn never grow them.
TEST_F(SaveProgressTest, VisitedLevelsReadBackOneEntryPerName) {
    const std::string title = levelname::LevelNameTitle;
    struct Case {
        const char* Name;
        std::vector<std::string> Recorded;  // by the level behind the title, before the read
        std::vector<std::string> Stored;
        std::vector<std::string> Expected;
    };
    const Case cases[] = {
        {"distinct", {}, {"a.tmx", "b.tmx"}, {"a.tmx", "b.tmx"}},
        {"a name twice", {}, {"a.tmx", "b.tmx", "a.tmx", "b.tmx"}, {"a.tmx", "b.tmx"}},
        {"the title's level recorded first", {title}, {"a.tmx", title}, {title, "a.tmx"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SlotData d;
        d.CheckpointLevel = levelname::LevelNameGateRoom;
        d.CheckpointMarker = ProgressCheckpointMark;
        d.StoryProgress = StoryBeat::SentForTheGatehouseSwitch;
        d.VisitedLevels = c.Stored;
        ASSERT_TRUE(fw::Storage::WriteAllBytes(SlotPath(1), SlotFile::Write(d, SavePassphrase::Get())));
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE(round);
            ForgetEverything();
            Record().VisitedLevels = c.Recorded;
            MainGame::LoadSlot();
            ASSERT_FALSE(MainGame::LoadFailed);
            EXPECT_EQ(Record().VisitedLevels, c.Expected);
            ASSERT_EQ(Save(), MainGame::SaveOutcome::Written);
        }
    }
}

// The least each of the player's values may hold when a slot is read: a maximum health of 0 would
// start him dead. A value below it is raised to it, with a log line.
TEST_F(SaveProgressTest, ThePlayersValuesAreRaisedToTheirLeastWhenRead) {
    struct Case {
        const char* Name;
        int SlotData::*Stored;
        int Player::*InPlay;
        int Read;
        int Expected;
    };
    const Case cases[] = {
        {"maximum health 0", &SlotData::MaxHealth, &Player::MaxHealth, 0, 1},
        {"maximum health below 0", &SlotData::MaxHealth, &Player::MaxHealth, -4, 1},
        {"maximum energy 0", &SlotData::MaxEnergy, &Player::MaxEnergy, 0, 0},
        {"maximum energy below 0", &SlotData::MaxEnergy, &Player::MaxEnergy, -1, 0},
        {"maximum throwables below 0", &SlotData::MaxThrowables, &Player::MaxThrowables, -1, 0},
        {"lives below 0", &SlotData::Lives, &Player::Lives, -3, 0},
        {"money below 0", &SlotData::Money, &Player::Money, -3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SlotData d;
        d.CheckpointLevel = levelname::LevelNameGateRoom;
        d.StoryProgress = StoryBeat::SentForTheGatehouseSwitch;
        d.Lives = 5;
        d.MaxHealth = 10;
        d.MaxEnergy = 4;
        d.MaxThrowables = 2;
        d.*c.Stored = c.Read;
        ASSERT_TRUE(fw::Storage::WriteAllBytes(SlotPath(1), SlotFile::Write(d, SavePassphrase::Get())));
        ForgetEverything();
        log_.clear();
        MainGame::LoadSlot();
        ASSERT_FALSE(MainGame::LoadFailed);
        EXPECT_EQ(ThePlayer().*c.InPlay, c.Expected);
        EXPECT_EQ(Logged(log::LogSlotValueClamped), c.Read != c.Expected);
    }
}

// A continue takes the slot's checkpoint as the one reached: a save made before the player reaches
// another names it again, not the level he happens to be in nor the point he arrived at.
TEST_F(SaveProgressTest, AContinuedSlotsCheckpointIsTheOneItsNextSaveNames) {
    SlotData d;
    d.CheckpointLevel = levelname::LevelNameGateRoom;
    d.CheckpointX = 447;
    d.CheckpointY = 1280;
    d.CheckpointMarker = ProgressCheckpointMark;
    d.StoryProgress = StoryBeat::SentForTheGatehouseSwitch;
    ASSERT_TRUE(fw::Storage::WriteAllBytes(SlotPath(1), SlotFile::Write(d, SavePassphrase::Get())));
    ForgetEverything();
    MainGame::LoadSlot();
    ASSERT_FALSE(MainGame::LoadFailed);
    EXPECT_TRUE(Record().CheckpointReached);

    auto elsewhere = std::make_shared<Level>();
    elsewhere->Name = levelname::LevelNameWaveRoom;
    MainGame::CurrentLevel = elsewhere;
    ThePlayer().Checkpoint = {64.0f, 128.0f};
    ASSERT_EQ(Save(), MainGame::SaveOutcome::Written);
    const SlotReadResult saved = SlotFile::Read(Bytes(SlotPath(1)), SavePassphrase::Get());
    ASSERT_TRUE(saved.Verified());
    EXPECT_EQ(saved.Data.CheckpointLevel, levelname::LevelNameGateRoom);
    EXPECT_EQ(saved.Data.CheckpointX, 447);
    EXPECT_EQ(saved.Data.CheckpointY, 1280);
    MainGame::CurrentLevel.reset();
}

// Distinct level names, as many visited rooms record.
std::vector<std::string> DistinctRooms(size_t count) {
    std::vector<std::string> rooms;
    for (size_t n = 0; n < count; ++n) rooms.push_back("room_" + std::to_string(1000000 + n).substr(1) + ".tmx");
    return rooms;
}

// A sound slot of many distinct visited rooms, no more than `bytes` long and less than one room
// shorter; with `exact`, collected notes (a byte each) make up the rest.
std::vector<uint8_t> SlotOfVisitedRooms(size_t bytes, bool exact = false) {
    SlotData d;
    d.CheckpointLevel = levelname::LevelNameGateRoom;
    d.CheckpointMarker = ProgressCheckpointMark;
    d.StoryProgress = StoryBeat::SentForTheGatehouseSwitch;
    d.MaxHealth = 10;
    const size_t bare = SlotFile::Write(d, SavePassphrase::Get()).size();
    d.VisitedLevels = DistinctRooms(1);
    const size_t perRoom = SlotFile::Write(d, SavePassphrase::Get()).size() - bare;
    d.VisitedLevels = DistinctRooms((bytes - bare) / perRoom);
    if (exact) d.CollectedNotes.assign(bytes - SlotFile::Write(d, SavePassphrase::Get()).size(), 1);
    return SlotFile::Write(d, SavePassphrase::Get());
}

// The limit holds both ways at its boundary: a slot file of exactly the limit is read and continued,
// one byte more is refused unread; a save of exactly the limit is written, one byte more is not.
TEST_F(SaveProgressTest, ASlotOfExactlyTheLimitIsReadAndWrittenAndOneByteMoreIsNot) {
    for (const size_t size : {SlotFile::MaxFileBytes, SlotFile::MaxFileBytes + 1}) {
        SCOPED_TRACE(size);
        const bool within = size <= SlotFile::MaxFileBytes;
        const std::vector<uint8_t> slot = SlotOfVisitedRooms(size, true);
        ASSERT_EQ(slot.size(), size);
        ASSERT_TRUE(fw::Storage::WriteAllBytes(SlotPath(1), slot));
        ForgetEverything();
        log_.clear();
        EXPECT_EQ(MainGame::SlotLoadable(1), within);
        MainGame::LoadSlot();
        EXPECT_EQ(MainGame::LoadFailed, !within);
        EXPECT_EQ(Logged(log::LogFileTooLarge), !within);
        fs::remove(SlotPath(1));
        fs::remove(SlotPath(1) + save::SuffixDamaged);
    }

    // The play's own save, brought to the limit's size: the date in its summary is measured anew at
    // each save, so the notes are set by the size each save came to.
    ForgetEverything();
    PlaySomething();
    Record().VisitedLevels = DistinctRooms((SlotFile::MaxFileBytes - 4096) / 25);
    uintmax_t size = 0;
    for (int round = 0; round < 4 && size != SlotFile::MaxFileBytes; ++round) {
        ASSERT_EQ(Save(), MainGame::SaveOutcome::Written);
        size = fs::file_size(SlotPath(1));
        std::vector<int>& notes = Record().CollectedNotes;
        const auto gap = static_cast<std::ptrdiff_t>(SlotFile::MaxFileBytes) - static_cast<std::ptrdiff_t>(size);
        notes.resize(static_cast<size_t>(static_cast<std::ptrdiff_t>(notes.size()) + gap), 1);
    }
    ASSERT_EQ(size, SlotFile::MaxFileBytes);
    Record().CollectedNotes.push_back(1);
    log_.clear();
    EXPECT_EQ(Save(), MainGame::SaveOutcome::Failed);
    EXPECT_TRUE(Logged(log::LogSlotTooLarge));
    EXPECT_EQ(fs::file_size(SlotPath(1)), SlotFile::MaxFileBytes);
}

// The reader takes a slot file of up to its limit: the writer never writes a larger one. A save that
// would is refused with a log line and the HUD's notice, and the slot the reader takes stays, with
// its backup, for the next continue.
TEST_F(SaveProgressTest, ASaveTheReaderWouldRefuseIsNotWritten) {
    const std::vector<uint8_t> full = SlotOfVisitedRooms(SlotFile::MaxFileBytes);
    ASSERT_LE(full.size(), SlotFile::MaxFileBytes);
    ASSERT_TRUE(fw::Storage::WriteAllBytes(SlotPath(1), full));
    const std::vector<uint8_t> backup = {1, 2, 3};
    ASSERT_TRUE(fw::Storage::WriteAllBytes(SaveFolder::BackupPath(1), backup));
    ForgetEverything();
    MainGame::LoadSlot();
    ASSERT_FALSE(MainGame::LoadFailed);
    MainGame::TakeSaveFailure();

    Record().VisitedLevels.push_back("one_room_more.tmx");  // as a level load records it
    log_.clear();
    EXPECT_EQ(Save(), MainGame::SaveOutcome::Failed);
    EXPECT_TRUE(Logged(log::LogSlotTooLarge));
    EXPECT_TRUE(MainGame::TakeSaveFailure());
    EXPECT_EQ(Bytes(SlotPath(1)), full);
    EXPECT_EQ(Bytes(SaveFolder::BackupPath(1)), backup);

    ForgetEverything();
    log_.clear();
    MainGame::LoadSlot();
    EXPECT_FALSE(MainGame::LoadFailed);
    EXPECT_FALSE(Logged(log::LogBackupRestored));
}

TEST_F(SaveProgressTest, MissingOrShortSlotFailsTheLoad) {
    MainGame::LoadSlot();
    EXPECT_TRUE(MainGame::LoadFailed);
    ASSERT_TRUE(fw::Storage::WriteAllBytes(SlotPath(1), {}));
    MainGame::LoadFailed = false;
    MainGame::LoadSlot();
    EXPECT_TRUE(MainGame::LoadFailed);
    MainGame::LoadProgress();
    EXPECT_FALSE(MainGame::SlotSummaries[0].Exists);
}

TEST_F(SaveProgressTest, FailedReplaceLeavesTheOldSlotReadable) {
    PlaySomething();
    ThePlayer().Money = 1;
    Save();
    const std::vector<uint8_t> before = Bytes(SlotPath(1));
    // A leftover temporary file of an interrupted save, and a backup name the replace cannot use nor
    // clear: a folder stands there, and every name it could be kept aside under is taken.
    ASSERT_TRUE(fw::Storage::WriteAllBytes(SaveFolder::SlotTempPath(1), {9, 9, 9}));
    fw::Storage::Delete(SaveFolder::BackupPath(1));
    fs::create_directories(SaveFolder::BackupPath(1) + "/blocker");
    const std::string kept = std::string(save::FileSlot1) + save::SuffixBackup + save::SuffixDamaged;
    for (int n = 0; n < 1000; ++n)
        ASSERT_TRUE(fw::Storage::WriteAllBytes((root_ / "docs" / kept).string() + (n ? std::to_string(n) : ""), {}));

    ThePlayer().Money = 2;
    Save();
    EXPECT_TRUE(Logged(log::LogSaveFailed));
    EXPECT_EQ(Bytes(SlotPath(1)), before);
    EXPECT_FALSE(fw::Storage::Exists(SaveFolder::SlotTempPath(1)));
    ForgetEverything();
    MainGame::LoadSlot();
    EXPECT_FALSE(MainGame::LoadFailed);
    EXPECT_EQ(ThePlayer().Money, 1);
    // Nothing but the slot, the settings file and the blocked backup names is left in the folder.
    for (const auto& entry : fs::directory_iterator(root_ / "docs")) {
        std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == save::FileSlot1 || name == std::string(save::FileSlot1) + save::SuffixBackup ||
                    name.rfind(kept, 0) == 0 || name == save::FileSettings || name == save::FileAchievements)
            << name;
    }
}

TEST_F(SaveProgressTest, ConcurrentSavesLeaveOneGoodSlot) {
    PlaySomething();
    auto saver = [&] {
        for (int i = 0; i < 15; ++i) Save();
    };
    std::thread a(saver), b(saver);
    a.join();
    b.join();
    EXPECT_FALSE(Logged(log::LogSaveFailed));
    EXPECT_TRUE(SlotFile::Read(Bytes(SlotPath(1)), SavePassphrase::Get()).Verified());
}

// ---- The save writer ---------------------------------------------------------------------------

// Saves handed over while the writer is busy are coalesced: the slot is written once, with the newest
// bytes, and the backup keeps the slot as it was before them (one turn of the backup, not five).
TEST_F(SaveProgressTest, SavesQueuedForOneFileAreWrittenOnceTheNewestWinning) {
    PlaySomething();
    ThePlayer().Money = 1;
    ASSERT_EQ(Save(), MainGame::SaveOutcome::Written);
    {
        test::HeldSaveWriter held((root_ / "docs").string());
        for (int money = 2; money <= 6; ++money) {
            ThePlayer().Money = money;
            EXPECT_EQ(MainGame::SaveProgress(), MainGame::SaveOutcome::Queued);
        }
        log_.clear();
    }
    EXPECT_EQ(MainGame::FinishSaves(), MainGame::SaveOutcome::Written);
    int saved = 0;
    for (const std::string& line : log_) saved += line == log::LogSaved ? 1 : 0;
    EXPECT_EQ(saved, 1);
    ForgetEverything();
    MainGame::LoadSlot();
    EXPECT_EQ(ThePlayer().Money, 6);
    const SlotReadResult backup = SlotFile::Read(Bytes(SaveFolder::BackupPath(1)), SavePassphrase::Get());
    ASSERT_TRUE(backup.Verified());
    EXPECT_EQ(backup.Data.Money, 1);
}

// Whatever reads the save files back, or moves them, first lets the writes on their way land: a
// continue, the slot page, erasing a slot and a prepared start each see the save that came before.
TEST_F(SaveProgressTest, EveryReaderOfTheSaveFilesWaitsForTheWritesOnTheirWay) {
    const fs::path prepared = root_ / "content" / "saves" / "chapter2.sav";
    SlotData chapter;
    chapter.CheckpointLevel = levelname::LevelNameWaveRoom;
    chapter.StoryProgress = StoryBeat::AtTheForge;
    const std::vector<uint8_t> chapterBytes = SlotFile::Write(chapter, SavePassphrase::Get());
    ASSERT_TRUE(fw::Storage::WriteAllBytes(prepared.string(), chapterBytes));
    struct Case {
        const char* Name;
        int Slot;
        std::function<void()> Read;
        std::function<void()> Check;
    };
    const Case cases[] = {
        {"a continue", 1, [] { MainGame::LoadSlot(); },
         [this] {
             EXPECT_FALSE(MainGame::LoadFailed);
             EXPECT_EQ(ThePlayer().Money, 2);
         }},
        {"the slot page", 1, [] { MainGame::LoadProgress(); },
         [] { EXPECT_EQ(MainGame::SlotSummaries[0].Lives, "2"); }},
        {"erasing the slot", 1, [] { MainGame::EraseSlot(1); },
         [this] {
             MainGame::FinishSaves();
             EXPECT_FALSE(fs::exists(SlotPath(1)));
         }},
        {"a prepared start", 3, [] { MainGame::StartFromSlot("chapter2.sav"); },
         [this, &chapterBytes] {
             MainGame::FinishSaves();
             const SlotReadResult kept =
                 SlotFile::Read(Bytes(SlotPath(3) + save::SuffixReplaced), SavePassphrase::Get());
             EXPECT_EQ(kept.Data.Money, 2);
             EXPECT_EQ(SlotFile::Read(Bytes(SlotPath(3)), SavePassphrase::Get()).Data.StoryProgress,
                       StoryBeat::AtTheForge);
             (void)chapterBytes;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(root_ / "docs");
        fs::create_directories(root_ / "docs");
        PlaySomething();
        MainGame::CurrentSlot = c.Slot;
        ThePlayer().Money = 1;
        ThePlayer().Lives = 1;
        ASSERT_EQ(Save(), MainGame::SaveOutcome::Written);
        ThePlayer().Money = 2;
        ThePlayer().Lives = 2;
        std::thread release;
        {
            test::HeldSaveWriter held((root_ / "docs").string());
            ASSERT_EQ(MainGame::SaveProgress(), MainGame::SaveOutcome::Queued);
            ForgetEverything();
            release = held.ReleaseSoon();
            c.Read();
            release.join();
        }
        c.Check();
    }
}

// Writes of different files handed over while the writer is busy land in the order they were
// handed over: the slot before the settings and achievements saved with it, say.
TEST_F(SaveProgressTest, WritesOfDifferentFilesLandInTheOrderTheyWereHandedOver) {
    std::mutex mutex;
    std::vector<std::string> landed;
    const std::vector<std::string> files = {"first.dat", "second.dat", "third.dat", "fourth.dat"};
    {
        test::HeldSaveWriter held((root_ / "docs").string());
        for (const std::string& file : files) {
            SaveWriter::Write write;
            write.Path = (root_ / "docs" / file).string();
            write.Bytes = {1};
            write.Done = [&mutex, &landed, file](bool, const std::string&) {
                std::lock_guard<std::mutex> lock(mutex);
                landed.push_back(file);
            };
            SaveWriter::Queue(SaveWriter::Lock(), std::move(write));
        }
    }
    MainGame::FinishSaves();
    EXPECT_EQ(landed, files);
}

// A save that fails while an older one is still on its way is told, even though the older one's
// write then goes well: only the newest save's good write makes a failure moot.
TEST_F(SaveProgressTest, AnOlderSavesGoodWriteLeavesANewerOnesFailureTold) {
    const auto told = Telling(text::TextNotSaved);
    PlaySomething();
    {
        test::HeldSaveWriter held((root_ / "docs").string());
        ASSERT_EQ(MainGame::SaveProgress(), MainGame::SaveOutcome::Queued);
        // The newer one is larger than any slot the reader takes.
        Record().VisitedLevels = DistinctRooms(SlotFile::MaxFileBytes / 25 + 1);
        EXPECT_EQ(MainGame::SaveProgress(), MainGame::SaveOutcome::Failed);
    }
    EXPECT_EQ(MainGame::FinishSaves(), MainGame::SaveOutcome::Written);
    EXPECT_EQ(told(), 1);
    EXPECT_EQ(told(), 0);
}

// A folder standing at the backup's name is moved aside as a damaged slot is, and the save goes
// through: the slot holds the new game, the backup the one before it.
TEST_F(SaveProgressTest, AFolderAtTheBackupsNameIsMovedAsideAndTheSaveGoesThrough) {
    PlaySomething();
    ThePlayer().Money = 1;
    ASSERT_EQ(Save(), MainGame::SaveOutcome::Written);
    const std::string backup = SaveFolder::BackupPath(1);
    fs::remove(backup);
    fs::create_directories(backup + "/photos");
    ThePlayer().Money = 2;
    log_.clear();
    EXPECT_EQ(Save(), MainGame::SaveOutcome::Written);
    EXPECT_TRUE(Logged(log::LogBackupNameCleared));
    EXPECT_TRUE(fs::is_directory(backup + save::SuffixDamaged + "/photos"));
    EXPECT_EQ(SlotFile::Read(Bytes(SlotPath(1)), SavePassphrase::Get()).Data.Money, 2);
    EXPECT_EQ(SlotFile::Read(Bytes(backup), SavePassphrase::Get()).Data.Money, 1);
}

// A process that holds files locked, as a writer at work holds its temporary file, until it goes.
class LockHolder {
public:
    explicit LockHolder(const std::vector<std::string>& paths) {
        int ready[2];
        if (paths.empty() || ::pipe(ready) != 0 || ::pipe(finish_) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            for (const std::string& path : paths) ::flock(::open(path.c_str(), O_RDONLY), LOCK_EX);
            char byte = 'r';
            (void)!::write(ready[1], &byte, 1);
            (void)!::read(finish_[0], &byte, 1);
            ::_exit(0);
        }
        char byte = 0;
        if (pid_ > 0) (void)!::read(ready[0], &byte, 1);
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~LockHolder() {
        if (pid_ <= 0) return;
        (void)!::write(finish_[1], "f", 1);
        ::waitpid(pid_, nullptr, 0);
        ::close(finish_[0]);
        ::close(finish_[1]);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

private:
    pid_t pid_ = -1;
    int finish_[2] = {-1, -1};
};

// Whatever takes every temporary name of a file (folders, pipes, links, files another process holds
// locked) is moved aside as a folder at the backup's name is, and the save goes through; the next save
// moves nothing more.
TEST_F(SaveProgressTest, WhatTakesEveryTemporaryNameIsMovedAsideAndTheSaveGoesThrough) {
    enum class Taker { Folder, Pipe, Link, HeldFile };
    const struct {
        const char* What;
        std::function<Taker(int)> At;
    } takers[] = {
        {"folders", [](int) { return Taker::Folder; }},
        {"pipes", [](int) { return Taker::Pipe; }},
        {"files another process holds", [](int) { return Taker::HeldFile; }},
        {"a folder, a pipe, a link and a held file by turns", [](int n) { return static_cast<Taker>(n % 4); }},
    };
    const struct {
        const char* What;
        std::string Target;
    } files[] = {{"the slot's", SaveFolder::SlotPath(1)}, {"its backup's", SaveFolder::BackupPath(1)}};
    PlaySomething();
    int money = 1;
    ThePlayer().Money = money;
    ASSERT_EQ(Save(), MainGame::SaveOutcome::Written);
    for (const auto& file : files) {
        for (const auto& taker : takers) {
            SCOPED_TRACE(std::string(file.What) + " names taken by " + taker.What);
            std::vector<std::string> names, held;
            for (int n = 0; n < 8; ++n) {
                names.push_back(file.Target + ".tmp-w" + std::to_string(n));
                switch (taker.At(n)) {
                    case Taker::Folder:
                        fs::create_directories(names.back() + "/photos");
                        break;
                    case Taker::Pipe:
                        ASSERT_EQ(::mkfifo(names.back().c_str(), 0644), 0);
                        break;
                    case Taker::Link:
                        fs::create_symlink(root_ / "elsewhere", names.back());
                        break;
                    case Taker::HeldFile:
                        std::ofstream(names.back()) << "another's";
                        held.push_back(names.back());
                        break;
                }
            }
            const LockHolder holder(held);
            ThePlayer().Money = ++money;
            log_.clear();
            EXPECT_EQ(Save(), MainGame::SaveOutcome::Written);
            EXPECT_EQ(SlotFile::Read(Bytes(SlotPath(1)), SavePassphrase::Get()).Data.Money, money);
            EXPECT_EQ(SlotFile::Read(Bytes(SaveFolder::BackupPath(1)), SavePassphrase::Get()).Data.Money, money - 1);
            EXPECT_TRUE(Logged(log::LogTemporaryNameCleared));
            for (const std::string& name : names) {
                EXPECT_FALSE(fs::exists(fs::symlink_status(name))) << name;
                EXPECT_TRUE(fs::exists(fs::symlink_status(name + save::SuffixDamaged))) << name;
            }
            ThePlayer().Money = ++money;
            log_.clear();
            EXPECT_EQ(Save(), MainGame::SaveOutcome::Written);
            EXPECT_FALSE(Logged(log::LogTemporaryNameCleared));
            for (const std::string& name : names) fs::remove_all(name + save::SuffixDamaged);
        }
    }
}

// A failure inside the writer's work is caught and logged, and the writer goes on with the next file.
TEST_F(SaveProgressTest, AFaultInTheWritersWorkIsLoggedAndTheWriterGoesOn) {
    SaveWriter::Write faulty;
    faulty.Path = (root_ / "docs" / "faulty.dat").string();
    faulty.Bytes = {1};
    faulty.Done = [](bool, const std::string&) { throw std::runtime_error("a fault after the write"); };
    SaveWriter::Queue(SaveWriter::Lock(), std::move(faulty));
    PlaySomething();
    EXPECT_EQ(Save(), MainGame::SaveOutcome::Written);
    EXPECT_TRUE(Logged(std::string(log::LogSaveWriterFault) + "a fault after the write"));
    EXPECT_TRUE(SlotFile::Read(Bytes(SlotPath(1)), SavePassphrase::Get()).Verified());
}

// The writer's stop (the game's shutdown) writes what was handed over before it ends.
TEST_F(SaveProgressTest, StoppingTheWriterWritesWhatWasHandedOver) {
    PlaySomething();
    std::thread release;
    {
        test::HeldSaveWriter held((root_ / "docs").string());
        ASSERT_EQ(MainGame::SaveProgress(), MainGame::SaveOutcome::Queued);
        release = held.ReleaseSoon();
        SaveWriter::Stop();
        release.join();
    }
    EXPECT_TRUE(SlotFile::Read(Bytes(SlotPath(1)), SavePassphrase::Get()).Verified());
}

class StartFromSlotTest : public SaveProgressTest {
protected:
    std::string Prepared(const std::string& name) { return (root_ / "content" / "saves" / name).string(); }
    std::vector<uint8_t> PreparedSlot(int progress, const std::string& level = levelname::LevelNameWaveRoom) {
        SlotData d;
        d.CheckpointLevel = level;
        d.StoryProgress = progress;
        d.Lives = 3;
        d.MaxHealth = 10;
        d.AcquiredItems = {AcquiredItem::ChargeGun, AcquiredItem::ScatterGun};
        return SlotFile::Write(d, SavePassphrase::Get());
    }
};

TEST_F(StartFromSlotTest, UnusablePreparedFileLeavesSlot3AndTheTitleAlone) {
    const std::vector<uint8_t> oldSlot3 = {7, 7, 7};
    ASSERT_TRUE(fw::Storage::WriteAllBytes(SlotPath(3), oldSlot3));
    std::vector<uint8_t> damaged = PreparedSlot(StoryBeat::WickGaveHisGift);
    damaged[20] ^= 1;
    ASSERT_TRUE(fw::Storage::WriteAllBytes(Prepared("damaged.sav"), damaged));
    // Sound, but neither its level nor the camp has a map in this world: play would start in no level.
    ASSERT_TRUE(fw::Storage::WriteAllBytes(Prepared("nolevel.sav"),
                                           PreparedSlot(StoryBeat::WickGaveHisGift, "no_such_room.tmx")));
    ASSERT_FALSE(fs::exists(root_ / "content" / "maps" / levelname::LevelNameStart));
    for (const char* name : {"missing.sav", "damaged.sav", "../escape.sav", "nolevel.sav"}) {
        SCOPED_TRACE(name);
        MainGame::CurrentSlot = 1;
        MainGame::NextLevelName = "unchanged";
        MainGame::StartFromSlot(name);
        EXPECT_TRUE(MainGame::LoadFailed);
        EXPECT_EQ(MainGame::CurrentSlot, 1);
        EXPECT_EQ(MainGame::NextLevelName, "unchanged");
        EXPECT_EQ(Bytes(SlotPath(3)), oldSlot3);
        EXPECT_TRUE(Logged(log::LogPreparedSaveUnusable));
    }
}

// A prepared save whose place has no map starts as a continue of it does: in the camp, when the camp's
// map loads.
TEST_F(StartFromSlotTest, APreparedSaveWhosePlaceHasNoMapStartsWhenTheCampLoads) {
    std::ofstream(root_ / "content" / "maps" / levelname::LevelNameStart) << PlainRoom().Text();
    ASSERT_TRUE(fw::Storage::WriteAllBytes(Prepared("nolevel.sav"),
                                           PreparedSlot(StoryBeat::WickGaveHisGift, "no_such_room.tmx")));
    EXPECT_EQ(MainGame::StartFromSlot("nolevel.sav"), "");
    EXPECT_FALSE(MainGame::LoadFailed);
    EXPECT_EQ(MainGame::CurrentSlot, 3);
    EXPECT_EQ(ContinueLanding::OfRecord(Record(), LevelReader::ReadMap).Landing, ContinueLanding::Where::InTheCamp);
}

TEST_F(StartFromSlotTest, GoodPreparedFileBecomesSlot3AndStartsPlay) {
    const std::vector<uint8_t> oldSlot3 = {7, 7, 7};
    ASSERT_TRUE(fw::Storage::WriteAllBytes(SlotPath(3), oldSlot3));
    const std::vector<uint8_t> prepared = PreparedSlot(StoryBeat::AtTheForge);
    ASSERT_TRUE(fw::Storage::WriteAllBytes(Prepared("chapter2.sav"), prepared));
    ThePlayer().HasChargeShot = true;
    Record().StoryFlag3 = true;

    MainGame::StartFromSlot("chapter2.sav");
    ASSERT_FALSE(MainGame::LoadFailed);
    EXPECT_EQ(MainGame::CurrentSlot, 3);
    EXPECT_EQ(Bytes(SlotPath(3)), prepared);
    EXPECT_EQ(Bytes(SlotPath(3) + save::SuffixReplaced), oldSlot3);
    EXPECT_EQ(MainGame::NextLevelName, levelname::LevelNameWaveRoom);
    EXPECT_EQ(MainGame::NextEntryId.load(), -1);
    EXPECT_EQ(ThePlayer().MaxHealth, 30);
    EXPECT_EQ(ThePlayer().Lives, 4);
    EXPECT_FALSE(Record().StoryFlag3);
    EXPECT_TRUE(MainGame::FlightSequenceInstance->IsActive);  // progress 10 or more
    EXPECT_EQ(ThePlayer().Weapons.size(), 1u);
}

// A prepared game past the crusher starts with the air jump in place of the charge shot it holds, and
// a later continue of its slot brings back that kit (not the jump and the charge shot together); one
// before the crusher keeps the charge shot, start and continue alike.
TEST_F(StartFromSlotTest, TheKitAPreparedStartGivesIsTheKitItsContinueBringsBack) {
    const struct {
        int Story;
        int Jump;
        bool ChargeShot;
    } cases[] = {{StoryBeat::AtTheForge, Player::JumpDouble, false}, {StoryBeat::SentForTheGatehouseSwitch, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Story);
        SlotData d;
        d.CheckpointLevel = levelname::LevelNameWaveRoom;
        d.StoryProgress = c.Story;
        d.AcquiredItems = {AcquiredItem::ChargeGun, AcquiredItem::ScatterGun, AcquiredItem::ChargeShot};
        ASSERT_TRUE(fw::Storage::WriteAllBytes(Prepared("kit.sav"), SlotFile::Write(d, SavePassphrase::Get())));
        ForgetEverything();
        ASSERT_EQ(MainGame::StartFromSlot("kit.sav"), "");
        EXPECT_EQ(ThePlayer().JumpAbility, c.Jump);
        EXPECT_EQ(ThePlayer().HasChargeShot, c.ChargeShot);
        ASSERT_EQ(Save(), MainGame::SaveOutcome::Written);

        ForgetEverything();
        MainGame::LoadSlot();
        ASSERT_FALSE(MainGame::LoadFailed);
        EXPECT_EQ(ThePlayer().JumpAbility, c.Jump);
        EXPECT_EQ(ThePlayer().HasChargeShot, c.ChargeShot);
    }
}

// While one lives, no file of this process may grow past `bytes`: a write beyond fails as on a full
// disk (the signal such a write raises is ignored meanwhile). Renames and deletes still work.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signalBefore_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*signalBefore_)(int) = nullptr;
};

constexpr rlim_t NoSlotFits = 16;  // bytes: less than any slot file

// A prepared start whose write fails leaves slot 3 as it was: the game it held, moved aside for the
// start, is back under its own name, and the slot still shows it.
TEST_F(StartFromSlotTest, APreparedStartWhoseWriteFailsPutsSlot3sGameBack) {
    const std::vector<uint8_t> oldSlot3 = PreparedSlot(StoryBeat::HiveQueenFightStarted);
    ASSERT_TRUE(fw::Storage::WriteAllBytes(SlotPath(3), oldSlot3));
    ASSERT_TRUE(fw::Storage::WriteAllBytes(Prepared("chapter2.sav"), PreparedSlot(StoryBeat::AtTheForge)));
    MainGame::CurrentSlot = 1;
    {
        const FileSizeLimit full(NoSlotFits);
        EXPECT_EQ(MainGame::StartFromSlot("chapter2.sav"), text::TextPreparedNotWritten);
    }
    EXPECT_TRUE(MainGame::LoadFailed);
    EXPECT_EQ(MainGame::CurrentSlot, 1);
    EXPECT_EQ(Bytes(SlotPath(3)), oldSlot3);
    EXPECT_FALSE(fs::exists(SlotPath(3) + save::SuffixReplaced));
    EXPECT_TRUE(Logged(log::LogReplacedSlotBack));
    MainGame::LoadProgress();
    EXPECT_TRUE(MainGame::SlotSummaries[2].Exists);
}

// ---- Damaged, huge and misplaced files ----------------------------------------------------------

// A file that claims far more bytes than it holds: the disk keeps none of them.
bool MakeSparse(const std::string& path, uintmax_t size) {
    std::ofstream(path, std::ios::binary) << "x";
    std::error_code error;
    fs::resize_file(path, size, error);
    return !error;
}

constexpr uintmax_t HugeFileBytes = uintmax_t{64} << 30;

TEST_F(SaveProgressTest, HugeSlotFilesAreRefusedUnreadAndKeptAside) {
    struct Case {
        const char* name;
        int slot;
        bool viaBackup;  // the slot is cut short and its backup is the huge file
    };
    for (const Case& c : {Case{"slot 1", 1, false}, Case{"slot 3", 3, false}, Case{"backup of slot 2", 2, true}}) {
        SCOPED_TRACE(c.name);
        const std::string path = SlotPath(c.slot);
        const std::string huge = c.viaBackup ? SaveFolder::BackupPath(c.slot) : path;
        if (c.viaBackup) {
            ASSERT_TRUE(fw::Storage::WriteAllBytes(path, {1, 2, 3}));
        }
        ASSERT_TRUE(MakeSparse(huge, HugeFileBytes));
        log_.clear();

        MainGame::LoadProgress();
        const SlotSummary& summary = MainGame::SlotSummaries[static_cast<size_t>(c.slot - 1)];
        EXPECT_FALSE(summary.Exists);
        EXPECT_TRUE(summary.SetAside);
        EXPECT_TRUE(Logged(log::LogFileTooLarge));
        EXPECT_FALSE(fw::Storage::Exists(path));
        EXPECT_TRUE(fw::Storage::Exists(path + save::SuffixDamaged));
        if (!c.viaBackup) {
            EXPECT_EQ(fs::file_size(path + save::SuffixDamaged), HugeFileBytes);  // never deleted
        }

        // Continuing it anyway (the file came back) fails cleanly.
        ASSERT_TRUE(MakeSparse(path, HugeFileBytes));
        MainGame::CurrentSlot = c.slot;
        ForgetEverything();
        EXPECT_FALSE(MainGame::SlotLoadable(c.slot));
        MainGame::LoadSlot();
        EXPECT_TRUE(MainGame::LoadFailed);
        fs::remove(path);
        fs::remove(path + save::SuffixDamaged);
        fs::remove(SaveFolder::BackupPath(c.slot));
    }
}

TEST_F(SaveProgressTest, HugeSettingsAndAchievementsFilesFallBackAndAreKeptAside) {
    for (const std::string& path : {SaveFolder::SettingsPath(), SaveFolder::AchievementsPath()}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(MakeSparse(path, HugeFileBytes));
        log_.clear();
        const SettingsFile::StoredFiles files = SettingsFile::ReadAll();
        EXPECT_FALSE(files.Settings.has_value() && path == SaveFolder::SettingsPath());
        EXPECT_FALSE(files.Achievements.has_value() && path == SaveFolder::AchievementsPath());
        EXPECT_TRUE(Logged(log::LogFileTooLarge));
        EXPECT_FALSE(fw::Storage::Exists(path));
        EXPECT_EQ(fs::file_size(path + save::SuffixUnreadable), HugeFileBytes);
        fs::remove(path + save::SuffixUnreadable);
    }
}

TEST_F(SaveProgressTest, ASlotWhoseSummaryCannotBeReadIsKeptAsideNotShownEmpty) {
    PlaySomething();
    Save();
    std::vector<uint8_t> cut = Bytes(SlotPath(1));
    cut.resize(40);
    ASSERT_TRUE(fw::Storage::WriteAllBytes(SlotPath(1), cut));
    fs::remove(SaveFolder::BackupPath(1));

    MainGame::LoadProgress();
    EXPECT_FALSE(MainGame::SlotSummaries[0].Exists);
    EXPECT_TRUE(MainGame::SlotSummaries[0].SetAside);
    EXPECT_TRUE(Logged(log::LogSlotSetAside));
    // A new game in that slot writes over nothing.
    Save();
    EXPECT_EQ(Bytes(SlotPath(1) + save::SuffixDamaged), cut);
}

// Every name a damaged slot could be kept under is taken: the oldest kept file makes room for it, the
// log says so, and the slot's bytes outlive the saves that follow. The game slot 3 holds is never
// made room for: a prepared start is refused instead.
TEST_F(SaveProgressTest, WhenEveryKeptNameIsTakenTheOldestDamagedFileMakesRoom) {
    const std::string path = SlotPath(1);
    const auto now = fs::file_time_type::clock::now();
    constexpr int Oldest = 500;
    for (int n = 0; n < 1000; ++n) {
        const std::string name = path + save::SuffixDamaged + (n == 0 ? std::string() : std::to_string(n));
        ASSERT_TRUE(fw::Storage::WriteAllBytes(name, {static_cast<uint8_t>(n & 0xFF)}));
        fs::last_write_time(name, now - std::chrono::hours(n == Oldest ? 48 : 1));
    }
    PlaySomething();
    Save();
    std::vector<uint8_t> cut = Bytes(path);
    cut.resize(40);
    ASSERT_TRUE(fw::Storage::WriteAllBytes(path, cut));
    fs::remove(SaveFolder::BackupPath(1));

    MainGame::LoadProgress();
    EXPECT_TRUE(MainGame::SlotSummaries[0].SetAside);
    EXPECT_FALSE(MainGame::SlotSummaries[0].LeftInPlace);
    EXPECT_FALSE(fw::Storage::Exists(path));
    const std::string madeRoom = path + save::SuffixDamaged + std::to_string(Oldest);
    EXPECT_EQ(Bytes(madeRoom), cut);
    EXPECT_TRUE(Logged(std::string(log::LogAsideReplacedOldest) + madeRoom));
    Save();
    Save();
    EXPECT_EQ(Bytes(madeRoom), cut);

    const std::vector<uint8_t> slot3 = {7, 7, 7};
    ASSERT_TRUE(fw::Storage::WriteAllBytes(SlotPath(3), slot3));
    for (int n = 0; n < 1000; ++n)
        ASSERT_TRUE(fw::Storage::WriteAllBytes(
            SlotPath(3) + save::SuffixReplaced + (n == 0 ? std::string() : std::to_string(n)), {1}));
    EXPECT_EQ(MainGame::ReplacedSlotPath(), "");
    SlotData prepared;
    prepared.CheckpointLevel = levelname::LevelNameWaveRoom;
    prepared.StoryProgress = StoryBeat::AtTheForge;
    ASSERT_TRUE(fw::Storage::WriteAllBytes((root_ / "content" / "saves" / "chapter2.sav").string(),
                                           SlotFile::Write(prepared, SavePassphrase::Get())));
    EXPECT_EQ(MainGame::StartFromSlot("chapter2.sav"), text::TextPreparedNotWritten);
    EXPECT_EQ(Bytes(SlotPath(3)), slot3);
}

// A folder or a link at a kept name takes it as a kept file does: the damaged slot goes to the next
// free name rather than into the folder or through the link.
TEST_F(SaveProgressTest, AFolderOrALinkAtAKeptNameIsPassedOver) {
    const std::string path = SlotPath(1);
    fs::create_directory(path + save::SuffixDamaged);
    fs::create_symlink(root_ / "elsewhere", path + save::SuffixDamaged + "1");
    ASSERT_TRUE(fw::Storage::WriteAllBytes(path, {1, 2, 3}));

    MainGame::LoadProgress();
    EXPECT_TRUE(MainGame::SlotSummaries[0].SetAside);
    EXPECT_EQ(Bytes(path + save::SuffixDamaged + "2"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(fs::is_directory(path + save::SuffixDamaged));
    EXPECT_FALSE(fs::exists(root_ / "elsewhere"));
}

// A damaged slot whose file cannot be moved aside (here the kept name would be longer than a path
// may be) is not claimed as kept: it stays where it is, the slot page says so, and no save writes
// over it.
TEST_F(SaveProgressTest, ADamagedSlotThatCannotBeMovedStaysAndIsNeverWrittenOver) {
    // A folder whose slot path just fits the longest path there may be; its kept names do not.
    constexpr size_t LongestPath = 4095;
    const size_t slotName = std::string(save::PathSeparator).size() + std::string(save::FileSlot1).size();
    fs::path folder = root_;
    while (folder.string().size() + slotName + 200 < LongestPath) folder /= std::string(190, 'd');
    folder /= std::string(LongestPath - slotName - folder.string().size() - 1, 'e');
    fs::create_directories(folder);
    fw::Storage::SetDocumentsFolder(folder.string());
    const std::string path = SlotPath(1);
    ASSERT_EQ(path.size(), LongestPath);
    const std::vector<uint8_t> damaged = {1, 2, 3};
    ASSERT_TRUE(fw::Storage::WriteAllBytes(path, damaged));

    MainGame::LoadProgress();
    const SlotSummary& summary = MainGame::SlotSummaries[0];
    EXPECT_FALSE(summary.Exists);
    EXPECT_TRUE(summary.SetAside);
    EXPECT_TRUE(summary.LeftInPlace);
    EXPECT_TRUE(Logged(log::LogSetAsideFailed));
    EXPECT_FALSE(Logged(log::LogSlotSetAside));

    PlaySomething();
    EXPECT_EQ(Save(), MainGame::SaveOutcome::Failed);
    EXPECT_TRUE(Logged(log::LogDamagedSlotNotWrittenOver));
    EXPECT_EQ(Bytes(path), damaged);
    fw::Storage::SetDocumentsFolder((root_ / "docs").string());
}

// A level whose collision grid is 10 x 5 solid cells: its playfield is (0, 0) to (640, 320).
// A checkpoint outside its level's playfield, or inside a wall, would take a life at once and reload
// the level for ever; it is no reason to call the slot damaged either. The slot loads, and its
// continue lands at the room's start (one unit from a good place is enough to tell them apart; the
// rule's own test walks every bound).
TEST_F(SaveProgressTest, ACheckpointOutsideItsRoomOrInAWallLandsAtTheRoomsStartAndTheSlotStays) {
    const char* room = "playfield_room.tmx";
    std::ofstream(root_ / "content" / "maps" / room) << PlainRoom().Text();
    const fw::Vector2 start(4.0f * 64.0f, 20.0f * 64.0f);  // PlainRoom's start cell
    struct Case {
        fw::Vector2 At;
        ContinueLanding::Where Landing;
    };
    using W = ContinueLanding::Where;
    // The floor's top is 24 cells down; the left wall ends 64 units in.
    const Case cases[] = {{{300, 24 * 64 - 64}, W::AtThePlace},  {{300, 24 * 64 - 63}, W::AtTheRoomsEntry},
                          {{64 - 8, 600}, W::AtThePlace},        {{64 - 9, 600}, W::AtTheRoomsEntry},
                          {{-5000, 200}, W::AtTheRoomsEntry},    {{300, 5000}, W::AtTheRoomsEntry},
                          {{300, -12 * 64 - 32}, W::AtThePlace}, {{300, -12 * 64 - 33}, W::AtTheRoomsEntry},
                          {{-9000, -9000}, W::AtTheRoomsEntry}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.At.X) + ", " + std::to_string(c.At.Y));
        PlaySomething();
        Record().CheckpointReached = true;
        Record().CheckpointLevel = room;
        Record().CheckpointPosition = c.At;
        Save();
        fs::remove(SaveFolder::BackupPath(1));
        ForgetEverything();
        EXPECT_TRUE(MainGame::SlotLoadable(1));
        MainGame::LoadSlot();
        EXPECT_FALSE(MainGame::LoadFailed);
        const ContinueLanding landing = ContinueLanding::OfRecord(Record(), LevelReader::ReadMap);
        EXPECT_EQ(landing.Landing, c.Landing);
        EXPECT_EQ(landing.Position, c.Landing == W::AtThePlace ? c.At : start);
        EXPECT_FALSE(fs::exists(SlotPath(1) + save::SuffixDamaged));
    }
}

TEST_F(SaveProgressTest, AFailedSaveIsToldOnTheHudOnce) {
    const auto told = Telling(text::TextNotSaved);
    PlaySomething();
    EXPECT_EQ(Save(), MainGame::SaveOutcome::Written);
    EXPECT_EQ(told(), 0);

    // The documents folder cannot hold files: a plain file stands in its place.
    const fs::path blocked = root_ / "blocked";
    std::ofstream(blocked) << "x";
    fw::Storage::SetDocumentsFolder(blocked.string());
    EXPECT_EQ(Save(), MainGame::SaveOutcome::Failed);
    EXPECT_EQ(told(), 1);
    EXPECT_EQ(told(), 0);  // once

    // A failure mended by the next save before play went on is not told.
    Save();
    fw::Storage::SetDocumentsFolder((root_ / "docs").string());
    EXPECT_EQ(Save(), MainGame::SaveOutcome::Written);
    EXPECT_EQ(told(), 0);
}

// A continue that went on from the slot's backup is told on the HUD once, as play begins.
TEST_F(SaveProgressTest, AContinueFromTheBackupIsToldOnTheHudOnce) {
    const auto told = Telling(text::TextSlotRestored);
    PlaySomething();
    Save();
    Save();
    std::vector<uint8_t> damaged = Bytes(SlotPath(1));
    damaged[damaged.size() / 2] ^= 0x40;
    ASSERT_TRUE(fw::Storage::WriteAllBytes(SlotPath(1), damaged));
    ForgetEverything();
    MainGame::LoadSlot();
    ASSERT_FALSE(MainGame::LoadFailed);
    EXPECT_EQ(told(), 1);
    EXPECT_EQ(told(), 0);
}

// Where a continue of the slot starts: the checkpoint reached when its level has a file, otherwise
// the level played now at the point the player arrived by (not where he stands).
TEST_F(SaveProgressTest, TheSlotNamesAPlaceAContinueCanLoad) {
    struct Case {
        const char* name;
        bool reached;
        std::string checkpointLevel;
        std::string expectedLevel;
        int expectedX, expectedY;
    };
    const std::string here = levelname::LevelNameWaveRoom;
    const Case cases[] = {
        {"reached checkpoint", true, levelname::LevelNameGateRoom, levelname::LevelNameGateRoom, 447, 1280},
        {"reached checkpoint whose level has no file", true, "no_such_room.tmx", here, 300, 400},
        {"no checkpoint yet", false, levelname::LevelNameGateRoom, here, 300, 400},
        {"reached checkpoint in a level that is no room of play", true, levelname::LevelNameTitle, here, 300, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaySomething();
        auto level = std::make_shared<Level>();
        level->Name = here;
        MainGame::CurrentLevel = level;
        Record().CheckpointReached = c.reached;
        Record().CheckpointLevel = c.checkpointLevel;
        ThePlayer().Checkpoint = {300.0f, 400.0f};  // his arrival point
        ThePlayer().Position = {900.0f, 50.0f};     // where he stands now
        Save();
        const SlotReadResult r = SlotFile::Read(Bytes(SlotPath(1)), SavePassphrase::Get());
        ASSERT_TRUE(r.Verified());
        EXPECT_EQ(r.Data.CheckpointLevel, c.expectedLevel);
        EXPECT_EQ(r.Data.CheckpointX, c.expectedX);
        EXPECT_EQ(r.Data.CheckpointY, c.expectedY);
    }
    MainGame::CurrentLevel.reset();
}

TEST_F(StartFromSlotTest, TheGameInSlot3IsKeptWhereNoSaveWritesAndAFailureSaysWhy) {
    const std::vector<uint8_t> oldSlot3 = PreparedSlot(StoryBeat::HiveQueenFightStarted);
    ASSERT_TRUE(fw::Storage::WriteAllBytes(SlotPath(3), oldSlot3));
    ASSERT_TRUE(fw::Storage::WriteAllBytes(Prepared("chapter2.sav"), PreparedSlot(StoryBeat::AtTheForge)));
    EXPECT_EQ(MainGame::StartFromSlot("chapter2.sav"), "");
    EXPECT_TRUE(Logged(log::LogReplacedSlotKept));
    // Play saves twice: the backup turns over, the replaced game stays.
    Save();
    Save();
    EXPECT_EQ(Bytes(SlotPath(3) + save::SuffixReplaced), oldSlot3);
    // A second start keeps the game it replaces under a name of its own.
    const std::vector<uint8_t> secondGame = Bytes(SlotPath(3));
    EXPECT_EQ(MainGame::StartFromSlot("chapter2.sav"), "");
    EXPECT_EQ(Bytes(SlotPath(3) + save::SuffixReplaced), oldSlot3);
    EXPECT_EQ(Bytes(SlotPath(3) + save::SuffixReplaced + "1"), secondGame);
    EXPECT_EQ(MainGame::ReplacedSlotPath(), SlotPath(3) + save::SuffixReplaced + "2");  // what the page names

    std::vector<uint8_t> damaged = PreparedSlot(StoryBeat::WickGaveHisGift);
    damaged[20] ^= 1;
    ASSERT_TRUE(fw::Storage::WriteAllBytes(Prepared("damaged.sav"), damaged));
    ASSERT_TRUE(fw::Storage::WriteAllBytes(Prepared("nolevel.sav"),
                                           PreparedSlot(StoryBeat::WickGaveHisGift, "no_such_room.tmx")));
    ASSERT_TRUE(MakeSparse(Prepared("huge.sav"), HugeFileBytes));
    const std::pair<const char*, const char*> failures[] = {{"missing.sav", text::TextPreparedUnreadable},
                                                            {"huge.sav", text::TextPreparedUnreadable},
                                                            {"damaged.sav", text::TextPreparedDamaged},
                                                            {"nolevel.sav", text::TextPreparedNoLevel}};
    for (const auto& [name, why] : failures) {
        SCOPED_TRACE(name);
        EXPECT_EQ(MainGame::StartFromSlot(name), why);
        EXPECT_TRUE(MainGame::LoadFailed);
    }
}

}  // namespace
}  // namespace game
