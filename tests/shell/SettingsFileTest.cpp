#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fw/Log.h"
#include "fw/Storage.h"
#include "names/LogNames.h"
#include "names/SaveNames.h"
#include "names/TextNames.h"
#include "progress/Achievements.h"
#include "shared/InputState.h"
#include "shell/MainGame.h"
#include "shell/SaveFolder.h"
#include "shell/SaveWriter.h"
#include "shell/SettingsFile.h"
#include "ui/Hud.h"

namespace game {
namespace {

namespace fs = std::filesystem;

int32_t IntAt(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<int32_t>(static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
                                static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24);
}

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("ember-settings-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        fs::create_directories(root_);
        fw::Storage::SetDocumentsFolder(root_.string());
        MainGame::AchievementsInstance = std::make_shared<Achievements>();
        fw::Log::SetQuiet(true);
        fw::Log::SetSink([this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        MainGame::FinishSaves();  // no write lands in the folder after it is gone
        fw::Storage::EndFileStepsForTests();
        fw::Log::SetSink(nullptr);
        fw::Log::SetQuiet(false);
        for (const auto& [name, value] : savedEnvironment_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        fw::Storage::SetDocumentsFolder("");
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // The desktop's places under the test's folder: the saves in data/emberfall, the settings in
    // config/emberfall (the environment is put back after the test).
    void UseDesktopFolders() {
        for (const char* name : {"EMBER_DOCUMENTS", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "HOME"}) {
            const char* v = std::getenv(name);
            savedEnvironment_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
        }
        ::unsetenv("EMBER_DOCUMENTS");
        ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        ::setenv("XDG_STATE_HOME", (root_ / "state").c_str(), 1);
        ::setenv("HOME", (root_ / "home").c_str(), 1);
        fw::Storage::SetDocumentsFolder("");
        ASSERT_TRUE(fw::Storage::EnsureDocumentsFolder());
    }
    // A start after another: nothing read yet, and the values in memory back at the defaults.
    static void Restart() {
        SettingsFile::ResetState();
        SettingsFile::ApplyFallbackSettings();
        MainGame::DeviceFileNotices.clear();
    }
    // The settings in memory as the file stores them.
    static std::vector<uint8_t> SettingsInMemory() {
        return SettingsFile::WriteSettings(SettingsFile::GatherSettings());
    }
    // A file as the saves left it: the writes on their way land first.
    std::vector<uint8_t> Bytes(const std::string& path) {
        MainGame::FinishSaves();
        std::vector<uint8_t> b;
        fw::Storage::ReadAllBytes(path, b);
        return b;
    }

    fs::path root_;
    std::vector<std::string> log_;
    std::vector<std::pair<std::string, std::optional<std::string>>> savedEnvironment_;
    static inline int counter_ = 0;
};

// A player's settings, none of them a default.
SettingsData PlayersSettings() {
    return SettingsData{false, 40, 25, {37, 39, 38, 40, 32, 75, 88, 67, 86, 83, 68, 70}, false, 79};
}

TEST_F(SettingsFileTest, SettingsBytesFollowTheFieldTable) {
    MainGame::FullScreenSetting = false;
    MainGame::MusicVolume = 57.9f;
    MainGame::SoundVolume = 100.0f;
    InputState::JumpKey = fw::Keys::Q;
    InputState::WheelKey = fw::Keys::Tab;
    InputState::DashKey = fw::Keys::B;  // after the sixteen fields
    InputState::ThumbstickMode = false;
    SettingsData d = SettingsFile::GatherSettings();
    d.FullScreen = false;  // the graphics manager is absent in a test; the setting stands in
    std::vector<uint8_t> b = SettingsFile::WriteSettings(d);

    ASSERT_EQ(b.size(), 62u);
    EXPECT_EQ(b[0], 0);  // 1 full screen
    struct IntField {
        size_t Offset;
        int Value;
        const char* Name;
    };
    const IntField ints[] = {
        {1, 57, "music volume, truncated"},
        {5, 100, "sound volume"},
        {9, 37, "left"},
        {13, 39, "right"},
        {17, 38, "up"},
        {21, 40, "down"},
        {25, 32, "action"},
        {29, 81, "jump (Q)"},
        {33, 88, "special"},
        {37, 67, "fire"},
        {41, 86, "throw"},
        {45, 83, "beacon"},
        {49, 68, "teleport"},
        {53, 9, "wheel (Tab)"},
    };
    for (const IntField& f : ints) EXPECT_EQ(IntAt(b, f.Offset), f.Value) << f.Name;
    EXPECT_EQ(b[57], 0);          // 16 thumbstick mode
    EXPECT_EQ(IntAt(b, 58), 66);  // then the dash key (B)
}

// The sixteen fields stay where a reader of them alone finds them: a file of the sixteen (written
// before the dash key was kept) reads with the dash key left as it is, and a file with it reads back
// every rebound key.
TEST_F(SettingsFileTest, TheDashKeyFollowsTheSixteenFieldsAndAnOlderFileStillReads) {
    InputState::DashKey = fw::Keys::O;
    InputState::JumpKey = fw::Keys::K;
    std::vector<uint8_t> b = SettingsFile::WriteSettings(SettingsFile::GatherSettings());
    ASSERT_EQ(b.size(), SettingsFile::SettingsFileSize);
    ASSERT_TRUE(fw::Storage::WriteAllBytes(SaveFolder::SettingsPath(), b));
    InputState::RestoreDefaultKeys();
    SettingsFile::LoadAll();
    EXPECT_EQ(InputState::DashKey, fw::Keys::O);
    EXPECT_EQ(InputState::JumpKey, fw::Keys::K);

    SettingsFile::ResetState();
    b.resize(SettingsFile::SettingsFieldsSize);  // the sixteen fields alone
    ASSERT_TRUE(fw::Storage::WriteAllBytes(SaveFolder::SettingsPath(), b));
    InputState::RestoreDefaultKeys();
    log_.clear();
    SettingsFile::LoadAll();
    EXPECT_EQ(InputState::JumpKey, fw::Keys::K);
    EXPECT_EQ(InputState::DashKey, fw::Keys::A) << "an older file leaves the dash key as it is";
    EXPECT_TRUE(log_.empty()) << "an older file is no damaged one";
}

TEST_F(SettingsFileTest, AchievementsFileHoldsOneByteperAchievement) {
    std::array<bool, 41> unlocked{};
    unlocked[0] = unlocked[15] = unlocked[40] = true;
    std::vector<uint8_t> b = SettingsFile::WriteAchievements(unlocked);
    ASSERT_EQ(b.size(), 41u);
    for (size_t i = 0; i < 41; ++i) EXPECT_EQ(b[i], (i == 0 || i == 15 || i == 40) ? 1 : 0) << i;
    std::vector<uint8_t> short40(b.begin(), b.begin() + 40);
    EXPECT_FALSE(SettingsFile::ReadAchievements(short40).has_value());
    b[3] = 7;  // any non-zero byte reads as true
    EXPECT_TRUE((*SettingsFile::ReadAchievements(b))[3]);
}

TEST_F(SettingsFileTest, SavedSettingsComeBackAtStartUp) {
    SettingsFile::LoadAll();  // no files yet
    MainGame::MusicVolume = 30.0f;
    InputState::FireKey = fw::Keys::K;
    InputState::ThumbstickMode = false;
    MainGame::AchievementsInstance->Unlocked[6] = true;
    SettingsFile::SaveAll();
    MainGame::FinishSaves();
    // Written through a temporary file and a rename: nothing else is left in the folder.
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root_)) ++files;
    EXPECT_EQ(files, 2u);

    MainGame::MusicVolume = 80.0f;
    InputState::RestoreDefaultKeys();
    InputState::ThumbstickMode = true;
    MainGame::AchievementsInstance = std::make_shared<Achievements>();
    SettingsFile::LoadAll();
    EXPECT_EQ(MainGame::MusicVolume, 30.0f);
    EXPECT_EQ(InputState::FireKey, fw::Keys::K);
    EXPECT_FALSE(InputState::ThumbstickMode);
    EXPECT_TRUE(MainGame::AchievementsInstance->Unlocked[6]);
}

// Volumes lie within 0..100 and every binding names a key: a file's other values are put right
// where they are read, one log line each. A volume in range is the player's and stays as read.
TEST_F(SettingsFileTest, OutOfRangeVolumesAndUnknownKeysAreFixedWhenRead) {
    const struct {
        int Stored;
        float Read;
    } volumes[] = {{-40, 0.0f}, {0, 0.0f}, {33, 33.0f}, {44, 44.0f}, {35, 35.0f}, {100, 100.0f}, {250, 100.0f}};
    for (const auto& v : volumes) {
        SettingsData d;
        d.MusicVolume = v.Stored;
        d.SoundVolume = v.Stored;
        d.Keys = {37, 39, 38, 40, 32, 90, 88, 67, 86, 83, 68, 70};
        SettingsFile::ApplySettings(d);
        EXPECT_EQ(MainGame::MusicVolume, v.Read) << v.Stored;
        EXPECT_EQ(MainGame::SoundVolume, v.Read) << v.Stored;
    }
    SettingsData d;
    d.Keys = {0, -3, 300, 7, 32, 90, 88, 67, 86, 83, 68, static_cast<int>(fw::Keys::K)};
    SettingsFile::ApplySettings(d);
    EXPECT_EQ(InputState::LeftKey, fw::Keys::Left);    // 0: no key
    EXPECT_EQ(InputState::RightKey, fw::Keys::Right);  // below the codes
    EXPECT_EQ(InputState::UpKey, fw::Keys::Up);        // above the codes
    EXPECT_EQ(InputState::DownKey, fw::Keys::Down);    // a code no key has
    EXPECT_EQ(InputState::WheelKey, fw::Keys::K);
}

TEST_F(SettingsFileTest, CutSettingsFileFallsBackToDefaults) {
    std::vector<uint8_t> b = SettingsFile::WriteSettings(
        SettingsData{false, 12, 34, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, false, std::nullopt});
    b.resize(9);  // ends after the music volume
    ASSERT_TRUE(fw::Storage::WriteAllBytes(SaveFolder::SettingsPath(), b));
    InputState::LeftKey = fw::Keys::J;
    SettingsFile::LoadAll();
    EXPECT_EQ(MainGame::MusicVolume, 80.0f);
    EXPECT_EQ(MainGame::SoundVolume, 80.0f);
    EXPECT_TRUE(MainGame::FullScreenSetting);
    EXPECT_EQ(InputState::LeftKey, fw::Keys::Left);
    EXPECT_TRUE(InputState::ThumbstickMode);
    // The load failure, and the damaged file kept aside (the player's bindings are not lost).
    EXPECT_EQ(log_.size(), 2u);
    std::vector<uint8_t> kept;
    ASSERT_TRUE(fw::Storage::ReadAllBytes(SaveFolder::SettingsPath() + save::SuffixUnreadable, kept));
    EXPECT_EQ(kept, b);
}

// The settings live in the config home; a file an earlier version left beside the saves (in the data
// home) moves there at the first start, and from then on only the config home's is read.
TEST_F(SettingsFileTest, SettingsMoveFromBesideTheSavesToTheConfigHomeOnce) {
    UseDesktopFolders();
    const fs::path old = root_ / "data" / "emberfall" / save::FileSettings;
    const fs::path moved = root_ / "config" / "emberfall" / save::FileSettings;
    EXPECT_EQ(SaveFolder::SettingsPath(), moved.string());
    EXPECT_EQ(SaveFolder::SlotPath(1).rfind((root_ / "data" / "emberfall").string(), 0), 0u);

    SettingsData d;
    d.MusicVolume = 40;
    d.Keys = {37, 39, 38, 40, 32, 75, 88, 67, 86, 83, 68, 70};  // jump on K
    ASSERT_TRUE(fw::Storage::WriteAllBytes(old.string(), SettingsFile::WriteSettings(d)));
    SettingsFile::LoadAll();
    EXPECT_EQ(MainGame::MusicVolume, 40.0f);
    EXPECT_EQ(InputState::JumpKey, fw::Keys::K);
    EXPECT_TRUE(fs::exists(moved));
    EXPECT_FALSE(fs::exists(old)) << "moved, not copied: it is read in one place only";

    // A later file beside the saves is not read over the config home's.
    d.MusicVolume = 10;
    ASSERT_TRUE(fw::Storage::WriteAllBytes(old.string(), SettingsFile::WriteSettings(d)));
    SettingsFile::ResetState();
    SettingsFile::LoadAll();
    EXPECT_EQ(MainGame::MusicVolume, 40.0f);
    EXPECT_TRUE(fs::exists(old));
}

// The move writes the config folder's file through a temporary file, flushed, renamed and its folder
// flushed, and only then removes the older file; a start stopped after any of those steps (as a kill
// there leaves the disk) is followed by one that reads the player's settings, and tells him nothing.
TEST_F(SettingsFileTest, AStopAtEveryStepOfTheSettingsMoveLeavesThePlayersSettingsToTheNextStart) {
    UseDesktopFolders();
    const std::string old = SaveFolder::SettingsPathBeforeConfigFolder();
    const std::string moved = SaveFolder::SettingsPath();
    const std::vector<uint8_t> older = SettingsFile::WriteSettings(PlayersSettings());
    ASSERT_TRUE(fw::Storage::WriteAllBytes(old, older));
    fw::Storage::RecordFileStepsForTests();
    SettingsFile::LoadAll();
    const std::vector<fw::Storage::FileStep> steps = fw::Storage::FileStepsForTests();
    fw::Storage::EndFileStepsForTests();
    EXPECT_EQ(SettingsInMemory(), older);
    EXPECT_EQ(Bytes(moved), older);
    EXPECT_FALSE(fs::exists(old));

    const auto at = [&](const std::string& kind, const std::string& path) {
        for (size_t i = 0; i < steps.size(); ++i)
            if (steps[i].Kind == kind && steps[i].Path.rfind(path, 0) == 0) return static_cast<int>(i);
        return -1;
    };
    const int written = at("write", moved + ".tmp-"), flushed = at("flush", moved + ".tmp-");
    const int renamed = at("rename", moved), folderFlushed = at("flush folder", fs::path(moved).parent_path());
    const int removed = at("remove", old);
    EXPECT_TRUE(written >= 0 && written < flushed && flushed < renamed && renamed < folderFlushed &&
                folderFlushed < removed)
        << "the older file goes last, once the new one and its folder are on the disk";
    ASSERT_EQ(removed + 1, static_cast<int>(steps.size()));

    for (size_t stop = 0; stop <= steps.size(); ++stop) {
        SCOPED_TRACE("stopped after step " + std::to_string(stop));
        for (const fs::path& folder : {root_ / "data", root_ / "config"}) {
            fs::remove_all(folder);
            fs::create_directories(folder / "emberfall");
        }
        ASSERT_TRUE(fw::Storage::WriteAllBytes(old, older));
        Restart();
        fw::Storage::RecordFileStepsForTests(static_cast<int64_t>(stop));
        const SettingsFile::StoredFiles stopped = SettingsFile::ReadAll();
        fw::Storage::EndFileStepsForTests();
        ASSERT_TRUE(stopped.Settings.has_value());
        EXPECT_EQ(SettingsFile::WriteSettings(*stopped.Settings), older);

        Restart();
        SettingsFile::LoadAll();
        EXPECT_EQ(SettingsInMemory(), older);
        EXPECT_TRUE(MainGame::DeviceFileNotices.empty());
        EXPECT_EQ(Bytes(moved), older) << "moved at the latest by the next start";
    }
}

// A move that fails (a folder stands at the config folder's settings file, or the disk takes nothing)
// leaves the older file where it is, whole, and the settings are read from it; a start once the way
// is clear moves it.
TEST_F(SettingsFileTest, AFailedSettingsMoveKeepsTheOlderFile) {
    UseDesktopFolders();
    const std::string old = SaveFolder::SettingsPathBeforeConfigFolder();
    const std::string moved = SaveFolder::SettingsPath();
    const std::vector<uint8_t> older = SettingsFile::WriteSettings(PlayersSettings());
    const struct {
        const char* What;
        std::function<void()> Block, Clear;
    } cases[] = {
        {"a folder at the file's name", [&] { fs::create_directories(moved + "/photos"); },
         [&] { fs::remove_all(moved); }},
        {"a disk that takes nothing", [&] { fw::Storage::AnswerWritesWithNothingForTests(moved + ".tmp", -1); },
         [] { fw::Storage::EndFileStepsForTests(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_TRUE(fw::Storage::WriteAllBytes(old, older));
        c.Block();
        Restart();
        log_.clear();
        SettingsFile::LoadAll();
        EXPECT_EQ(SettingsInMemory(), older);
        EXPECT_TRUE(MainGame::DeviceFileNotices.empty());
        EXPECT_EQ(Bytes(old), older) << "the older file went though its copy failed";
        EXPECT_EQ(std::count_if(log_.begin(), log_.end(),
                                [](const std::string& line) { return line.rfind(log::LogSettingsMoveFailed, 0) == 0; }),
                  1);
        c.Clear();
        Restart();
        SettingsFile::LoadAll();
        EXPECT_EQ(Bytes(moved), older);
        EXPECT_FALSE(fs::exists(old));
        fs::remove(moved);
    }
}

// A settings file is read up to 992 bytes (its 62 bytes sixteen times over: room for what later
// versions may add); one byte more is no settings file, refused unread, kept aside and told.
TEST_F(SettingsFileTest, ASettingsFileIsReadUpToItsLimitAndRefusedOneBytePast) {
    const std::vector<uint8_t> players = SettingsFile::WriteSettings(PlayersSettings());
    const struct {
        size_t Size;
        bool Read;
    } cases[] = {{992, true}, {993, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Size) + " bytes");
        std::vector<uint8_t> file = players;
        file.resize(c.Size, 0x5a);
        ASSERT_TRUE(fw::Storage::WriteAllBytes(SaveFolder::SettingsPath(), file));
        Restart();
        log_.clear();
        EXPECT_EQ(SettingsFile::StoredFullScreen(), !c.Read);
        SettingsFile::LoadAll();
        EXPECT_EQ(SettingsInMemory() == players, c.Read);
        EXPECT_EQ(MainGame::DeviceFileNotices.empty(), c.Read);
        EXPECT_EQ(fs::exists(SaveFolder::SettingsPath() + save::SuffixUnreadable), !c.Read);
        EXPECT_EQ(std::find(log_.begin(), log_.end(), std::string(log::LogFileTooLarge) + SaveFolder::SettingsPath()) !=
                      log_.end(),
                  !c.Read);
        fs::remove(SaveFolder::SettingsPath() + save::SuffixUnreadable);
    }
}

// A config folder's file that does not read (an earlier version's move broken off after creating it
// leaves it empty) gives way to the older file beside the saves when that is still there: it is read
// and moved, the unreadable one kept aside, and the player has his settings back untold.
TEST_F(SettingsFileTest, AnUnreadableSettingsFileGivesWayToTheOlderOneBesideTheSaves) {
    UseDesktopFolders();
    const std::string old = SaveFolder::SettingsPathBeforeConfigFolder();
    const std::string moved = SaveFolder::SettingsPath();
    const std::vector<uint8_t> older = SettingsFile::WriteSettings(PlayersSettings());
    const struct {
        const char* What;
        std::vector<uint8_t> InConfig;
    } cases[] = {
        {"empty", {}},
        {"cut after the music volume", std::vector<uint8_t>(older.begin(), older.begin() + 9)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_TRUE(fw::Storage::WriteAllBytes(old, older));
        ASSERT_TRUE(fw::Storage::WriteAllBytes(moved, c.InConfig));
        Restart();
        EXPECT_FALSE(SettingsFile::StoredFullScreen()) << "the window opens as the older file says";
        SettingsFile::LoadAll();
        EXPECT_EQ(SettingsInMemory(), older);
        EXPECT_TRUE(MainGame::DeviceFileNotices.empty());
        EXPECT_EQ(Bytes(moved), older);
        EXPECT_FALSE(fs::exists(old));
        EXPECT_EQ(Bytes(moved + save::SuffixUnreadable), c.InConfig);
        fs::remove(moved + save::SuffixUnreadable);
    }
}

// An older file larger than any settings file can be is refused by its size: never copied nor read
// (it claims a byte less than any file the game reads at all, and holds none of them), it is kept
// aside where it lies, by a rename alone, and the player is told as of any unreadable settings file.
TEST_F(SettingsFileTest, AnOlderSettingsFileTooLargeToBeOneIsRefusedUnreadAndNotCopied) {
    UseDesktopFolders();
    const std::string old = SaveFolder::SettingsPathBeforeConfigFolder();
    { std::ofstream(old) << "x"; }
    fs::resize_file(old, fw::Storage::MaxReadBytes - 1);
    struct stat before {};
    ASSERT_EQ(::stat(old.c_str(), &before), 0);
    log_.clear();
    fw::Storage::RecordFileStepsForTests();
    SettingsFile::LoadAll();
    const std::vector<fw::Storage::FileStep> steps = fw::Storage::FileStepsForTests();
    fw::Storage::EndFileStepsForTests();

    EXPECT_EQ(log_.front(), std::string(log::LogFileTooLarge) + old);
    const std::string kept = old + save::SuffixUnreadable;
    ASSERT_EQ(steps.size(), 1u) << "one rename, and no file written";
    EXPECT_EQ(steps[0].Kind, "rename");
    EXPECT_EQ(steps[0].Path, kept);
    struct stat after {};
    ASSERT_EQ(::stat(kept.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the player's file itself, not a copy";
    EXPECT_TRUE(fs::is_empty(fs::path(SaveFolder::SettingsPath()).parent_path()));
    EXPECT_EQ(MainGame::DeviceFileNotices,
              std::vector<std::string>{std::string(text::TextSettingsUnreadable) + text::TextFileKeptAs +
                                       save::FileSettings + save::SuffixUnreadable + text::TextFileKeptAsEnd});
    EXPECT_EQ(MainGame::MusicVolume, 80.0f);
}

TEST_F(SettingsFileTest, NoSettingsFileKeepsTheBindings) {
    InputState::LeftKey = fw::Keys::J;
    MainGame::MusicVolume = 10.0f;
    SettingsFile::LoadAll();
    EXPECT_EQ(MainGame::MusicVolume, 80.0f);
    EXPECT_EQ(InputState::LeftKey, fw::Keys::J);
    EXPECT_TRUE(log_.empty());
}

TEST_F(SettingsFileTest, UnreadableAchievementsFileIsKeptAsideNotOverwritten) {
    std::vector<uint8_t> earned(40, 1);  // one byte short
    ASSERT_TRUE(fw::Storage::WriteAllBytes(SaveFolder::AchievementsPath(), earned));
    MainGame::AchievementsInstance->Unlocked[2] = true;
    SettingsFile::LoadAll();
    for (bool flag : MainGame::AchievementsInstance->Unlocked) EXPECT_FALSE(flag);
    const std::string kept = SaveFolder::AchievementsPath() + save::SuffixUnreadable;
    EXPECT_EQ(Bytes(kept), earned);

    MainGame::AchievementsInstance->Unlocked[9] = true;
    SettingsFile::SaveAll();
    EXPECT_EQ(Bytes(kept), earned);
    EXPECT_EQ(Bytes(SaveFolder::AchievementsPath()).size(), 41u);
}

// A file start-up cannot read is told to the player, with where it went: the title's menu shows a
// line for each until he leaves it.
TEST_F(SettingsFileTest, AnUnreadableFileIsToldWithWhereItWent) {
    const std::string settings = SaveFolder::SettingsPath();
    const std::string achievements = SaveFolder::AchievementsPath();
    struct Case {
        const char* Name;
        std::vector<std::string> Cut;  // the files cut short
        std::vector<std::string> Told;
    };
    const std::string keptSettings = std::string(text::TextSettingsUnreadable) + text::TextFileKeptAs +
                                     save::FileSettings + save::SuffixUnreadable + text::TextFileKeptAsEnd;
    const std::string keptAchievements = std::string(text::TextAchievementsUnreadable) + text::TextFileKeptAs +
                                         save::FileAchievements + save::SuffixUnreadable + text::TextFileKeptAsEnd;
    const Case cases[] = {
        {"both readable", {}, {}},
        {"settings", {settings}, {keptSettings}},
        {"achievements", {achievements}, {keptAchievements}},
        {"both", {settings, achievements}, {keptSettings, keptAchievements}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(root_);
        fs::create_directories(root_);
        ASSERT_TRUE(fw::Storage::WriteAllBytes(settings, SettingsFile::WriteSettings(SettingsData{})));
        ASSERT_TRUE(fw::Storage::WriteAllBytes(achievements, SettingsFile::WriteAchievements({})));
        for (const std::string& path : c.Cut) ASSERT_TRUE(fw::Storage::WriteAllBytes(path, {1}));
        SettingsFile::ResetState();
        SettingsFile::LoadAll();
        EXPECT_EQ(MainGame::DeviceFileNotices, c.Told);
    }
}

// An achievements file that can be neither read nor moved aside is left untouched, and the notice
// says so rather than where it went.
TEST_F(SettingsFileTest, AnAchievementsFileThatCannotBeMovedIsToldAsLeftUntouched) {
    const std::string achievements = SaveFolder::AchievementsPath();
    ASSERT_TRUE(fw::Storage::WriteAllBytes(achievements, {1, 1}));
    // Every kept name is taken by a folder: none is a kept file that could make room.
    fs::create_directory(achievements + save::SuffixUnreadable);
    for (int n = 1; n < 1000; ++n) fs::create_directory(achievements + save::SuffixUnreadable + std::to_string(n));
    SettingsFile::LoadAll();
    EXPECT_EQ(MainGame::DeviceFileNotices,
              std::vector<std::string>{std::string(text::TextAchievementsUnreadable) + text::TextFileLeftUntouched});
    SettingsFile::SaveAll();
    EXPECT_EQ(Bytes(achievements), (std::vector<uint8_t>{1, 1}));
}

// A save asked for before the start-up read (the window loses the focus while the splash screen
// shows) must not replace the player's settings and achievements with the defaults in memory.
TEST_F(SettingsFileTest, NothingIsWrittenBeforeTheFilesWereRead) {
    const std::vector<uint8_t> settings = SettingsFile::WriteSettings(
        SettingsData{false, 10, 30, {65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76}, false, std::nullopt});
    std::array<bool, 41> earned{};
    earned[4] = earned[40] = true;
    const std::vector<uint8_t> achievements = SettingsFile::WriteAchievements(earned);
    ASSERT_TRUE(fw::Storage::WriteAllBytes(SaveFolder::SettingsPath(), settings));
    ASSERT_TRUE(fw::Storage::WriteAllBytes(SaveFolder::AchievementsPath(), achievements));

    const SettingsFile::StoredFiles read = SettingsFile::ReadAll();  // the content thread's part
    MainGame::SaveProgress();
    SettingsFile::SaveAll();
    EXPECT_EQ(Bytes(SaveFolder::SettingsPath()), settings);
    EXPECT_EQ(Bytes(SaveFolder::AchievementsPath()), achievements);
    EXPECT_EQ(MainGame::MusicVolume, 80.0f) << "reading alone changes nothing";
    EXPECT_FALSE(SettingsFile::Loaded());

    SettingsFile::ApplyAll(read);
    EXPECT_TRUE(SettingsFile::Loaded());
    EXPECT_EQ(MainGame::MusicVolume, 10.0f);
    EXPECT_TRUE(MainGame::AchievementsInstance->Unlocked[40]);
    MainGame::SoundVolume = 50.0f;
    SettingsFile::SaveAll();
    EXPECT_EQ(IntAt(Bytes(SaveFolder::SettingsPath()), 1), 10);
    EXPECT_EQ(IntAt(Bytes(SaveFolder::SettingsPath()), 5), 50);
    EXPECT_EQ(Bytes(SaveFolder::AchievementsPath()), achievements);
}

// A setting changed anywhere (the title's options, the pause menu, a rebinding) is written by the
// next frame's check, without waiting for a save of the game; an unchanged frame writes nothing.
TEST_F(SettingsFileTest, AChangedSettingIsWrittenAtTheNextFrameAndOnlyThen) {
    SettingsFile::SaveChangedSettings();
    EXPECT_FALSE(fw::Storage::Exists(SaveFolder::SettingsPath())) << "nothing before start-up's read";
    SettingsFile::LoadAll();  // no files yet: the defaults
    SettingsFile::SaveChangedSettings();
    EXPECT_FALSE(fw::Storage::Exists(SaveFolder::SettingsPath())) << "the defaults unchanged need no file";

    const struct {
        const char* What;
        std::function<void()> Change;
        size_t Offset;
        int Stored;
    } cases[] = {
        {"music 80 to 60", [] { MainGame::MusicVolume = 60.0f; }, 1, 60},
        {"sound 80 to 30", [] { MainGame::SoundVolume = 30.0f; }, 5, 30},
        {"fire rebound to K", [] { InputState::FireKey = fw::Keys::K; }, 37, static_cast<int>(fw::Keys::K)},
    };
    for (const auto& c : cases) {
        c.Change();
        SettingsFile::SaveChangedSettings();
        const std::vector<uint8_t> written = Bytes(SaveFolder::SettingsPath());
        ASSERT_EQ(written.size(), SettingsFile::SettingsFileSize) << c.What;
        EXPECT_EQ(IntAt(written, c.Offset), c.Stored) << c.What;
        ASSERT_TRUE(fw::Storage::Delete(SaveFolder::SettingsPath()));
        SettingsFile::SaveChangedSettings();
        EXPECT_FALSE(fw::Storage::Exists(SaveFolder::SettingsPath())) << c.What << ": written again unchanged";
    }
}

// A settings file that cannot be written is not written again frame after frame: as a slot's save,
// it is tried again at the next change and at the next save, and the player is told once, until a
// write goes well again.
TEST_F(SettingsFileTest, AFailedWriteIsTriedAgainAtTheNextChangeOrSaveAndToldOnce) {
    auto hud = std::make_shared<Hud>();
    MainGame::HudInstance = hud;
    const auto told = [&] {
        fw::GameTime frame;
        frame.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(16);
        hud->Update(frame);
        int n = 0;
        for (const FloatingText& note : hud->Notifications) n += note.Text == text::TextSettingsNotSaved ? 1 : 0;
        hud->Notifications.clear();
        return n;
    };
    const auto failures = [&] {
        MainGame::FinishSaves();
        int n = 0;
        for (const std::string& line : log_) n += line.rfind(log::LogSettingsSaveFailed, 0) == 0 ? 1 : 0;
        return n;
    };
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            SettingsFile::SaveChangedSettings();
            MainGame::FinishSaves();
        }
    };
    SettingsFile::LoadAll();
    // A folder where the file belongs: every write of it fails.
    fs::create_directories(SaveFolder::SettingsPath() + "/blocker");

    MainGame::MusicVolume = 60.0f;
    frames(600);
    EXPECT_EQ(failures(), 1) << "written again without a change";
    EXPECT_EQ(told(), 1);
    EXPECT_EQ(told(), 0);

    MainGame::SoundVolume = 30.0f;  // the next change
    frames(100);
    EXPECT_EQ(failures(), 2);
    SettingsFile::SaveAll();  // the next save
    frames(100);
    EXPECT_EQ(failures(), 3);
    EXPECT_EQ(told(), 0) << "told again while the disk still fails";

    // The way clears; the next save writes what the player set.
    fs::remove_all(SaveFolder::SettingsPath());
    frames(100);
    EXPECT_FALSE(fw::Storage::Exists(SaveFolder::SettingsPath())) << "tried again unchanged and unasked";
    SettingsFile::SaveAll();
    const std::vector<uint8_t> written = Bytes(SaveFolder::SettingsPath());
    ASSERT_EQ(written.size(), SettingsFile::SettingsFileSize);
    EXPECT_EQ(IntAt(written, 1), 60);
    EXPECT_EQ(IntAt(written, 5), 30);

    // A failure after a good write is told again.
    ASSERT_TRUE(fw::Storage::Delete(SaveFolder::SettingsPath()));
    fs::create_directories(SaveFolder::SettingsPath() + "/blocker");
    MainGame::MusicVolume = 70.0f;
    frames(10);
    EXPECT_EQ(failures(), 4);
    EXPECT_EQ(told(), 1);
}

// Two games on one folder save their settings at the same time, again and again: neither takes the
// other's temporary file, under way, for a leftover of an interrupted save, and every save of both
// lands.
TEST_F(SettingsFileTest, TwoGamesSavingTheSettingsTogetherLandEverySave) {
    constexpr int Saves = 200;
    SettingsFile::LoadAll();
    const auto saveAgainAndAgain = [this] {
        int failed = 0;
        for (int n = 0; n < Saves; ++n) {
            MainGame::MusicVolume = static_cast<float>(n % 2 == 0 ? 30 : 70);
            SettingsFile::SaveChangedSettings();
            SaveWriter::Finish();
        }
        for (const std::string& line : log_) failed += line.rfind(log::LogSettingsSaveFailed, 0) == 0 ? 1 : 0;
        return failed;
    };
    SaveWriter::Stop();  // the other game starts a writer of its own
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t other = ::fork();
    if (other == 0) {
        char go = 0;
        const bool started = ::read(ready[0], &go, 1) == 1;
        ::_exit(started ? std::min(saveAgainAndAgain(), 100) : 101);
    }
    ASSERT_GT(other, 0);
    ASSERT_EQ(::write(ready[1], "g", 1), 1);
    const int failedHere = saveAgainAndAgain();
    int status = -1;
    ::waitpid(other, &status, 0);
    for (int fd : ready) ::close(fd);
    EXPECT_EQ(failedHere, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "saves that failed in the other game";
    EXPECT_EQ(Bytes(SaveFolder::SettingsPath()).size(), SettingsFile::SettingsFileSize);
    for (const auto& entry : fs::directory_iterator(root_))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

// A user of no home at all (none in the environment nor in the user database), for the starts below.
constexpr uid_t NoHomeUser = 4242;

// A start as that user, his temporary folder `temp`, in a process of its own: `start` runs there and
// its answer is the exit status. The writer's thread does not live on in the new process: it goes
// first, and the start makes its own.
int StartWithNoHome(const std::string& temp, const std::function<int()>& start) {
    SaveWriter::Stop();
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(NoHomeUser) != 0 || ::setuid(NoHomeUser) != 0) ::_exit(100);
        for (const char* name : {"HOME", "EMBER_DOCUMENTS", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
            ::unsetenv(name);
        ::setenv("TMPDIR", temp.c_str(), 1);
        fw::Storage::SetDocumentsFolder("");
        ::_exit(start());
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// With no home and the no-home folder's name refused (a folder of another user's there), a start
// saves the settings in a folder of the player's own beside it; the next start finds them there, and
// neither tells the player anything. A start on which every name is refused must play on a folder
// the next will not find: the title's notices say so.
TEST_F(SettingsFileTest, WithNoHomeTheNextStartFindsTheSettingsOrTheTitleSaysItWillNot) {
    if (::geteuid() != 0) GTEST_SKIP() << "a start as a user of no home needs root";
    if (::getpwuid(NoHomeUser) != nullptr) GTEST_SKIP() << "user " << NoHomeUser << " has a home here";
    const fs::path temp = root_ / "tmp";
    fs::create_directories(temp);
    fs::permissions(temp, fs::perms::all | fs::perms::sticky_bit);
    const std::string named = (temp / ("emberfall-" + std::to_string(NoHomeUser))).string();
    fs::create_directory(named);  // root's
    const auto notices = [] { return MainGame::DeviceFileNotices; };

    EXPECT_EQ(StartWithNoHome(temp.string(),
                              [&] {
                                  SettingsFile::LoadAll();
                                  if (!notices().empty()) return 1;
                                  MainGame::MusicVolume = 40.0f;
                                  SettingsFile::SaveAll();
                                  return SaveWriter::Finish() ? 0 : 2;
                              }),
              0);
    EXPECT_TRUE(fs::is_empty(named));
    EXPECT_EQ(StartWithNoHome(temp.string(),
                              [&] {
                                  SettingsFile::LoadAll();
                                  if (!notices().empty()) return 1;
                                  return MainGame::MusicVolume == 40.0f ? 0 : 3;
                              }),
              0)
        << "the next start did not find the settings";

    for (const std::string& name : fw::Storage::OwnFolderNames(named)) {
        fs::remove_all(name);
        fs::create_directory_symlink(root_, name);
    }
    EXPECT_EQ(StartWithNoHome(temp.string(),
                              [&] {
                                  SettingsFile::LoadAll();
                                  return notices() == std::vector<std::string>{text::TextSavesThisStartOnly} ? 0 : 1;
                              }),
              0)
        << "the title does not say that the saves will not be found again";
}

}  // namespace
}  // namespace game
