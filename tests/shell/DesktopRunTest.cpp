// Runs the game binary as a desktop player meets it: where its files go, what it says without a
// display, the settings a rebinding pass and the screen-mode switches leave on disk across a
// restart, and the way from play back to the title and out of the game.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameBinary.h"
#include "SavedSlots.h"
#include "TestFiles.h"
#include "fw/Storage.h"
#include "names/LevelNames.h"
#include "names/SaveNames.h"
#include "names/SongNames.h"
#include "names/StoryBeat.h"
#include "progress/SlotData.h"
#include "shell/SaveFolder.h"
#include "shell/SavePassphrase.h"
#include "shell/SettingsFile.h"
#include "shell/SlotFile.h"

namespace {

namespace fs = std::filesystem;

using testfiles::ReadText;

class DesktopRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(EMBER_TEST_TMP) /
              (std::string("shell-desktop-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "docs");
    }
    // The game binary with these arguments under this environment prefix; its exit code, -1 when it
    // did not exit by itself.
    int Run(const std::string& arguments, const std::string& environment = "") {
        return gamebinary::Run(arguments, dir / "out.txt", environment + " ");
    }
    std::string Docs() const { return (dir / "docs").string(); }
    std::string Script(const std::string& name, const std::string& lines) const {
        const fs::path path = dir / name;
        std::ofstream(path) << lines;
        return path.string();
    }
    std::vector<uint8_t> Settings() const {
        std::vector<uint8_t> bytes;
        fw::Storage::ReadAllBytes((dir / "docs" / game::save::FileSettings).string(), bytes);
        return bytes;
    }
    static int IntAt(const std::vector<uint8_t>& b, size_t at) {
        return static_cast<int>(static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
                                static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24);
    }
    fs::path dir;
};

// Started with no display and without --headless, the game says what is wrong and how to run
// without a window, and ends with an error instead of running unseen: that no display is named, or
// that the one DISPLAY names could not be opened.
TEST_F(DesktopRunTest, WithoutADisplayTheGameSaysSoAndEnds) {
    // A display number no server here answers to: no socket of it in the X server's folder.
    int unused = 4000;
    while (fs::exists("/tmp/.X11-unix/X" + std::to_string(unused)) ||
           fs::exists("/tmp/.X" + std::to_string(unused) + "-lock"))
        ++unused;
    const std::string display = ":" + std::to_string(unused);
    const struct {
        std::string Environment, Cause, WrongCause;
    } cases[] = {
        {"-u DISPLAY -u WAYLAND_DISPLAY", "no display found (DISPLAY and WAYLAND_DISPLAY name none)",
         "could not be opened"},
        {"-u WAYLAND_DISPLAY DISPLAY=" + display, "the display could not be opened (DISPLAY=" + display + ")",
         "name none"},
    };
    for (const auto& c : cases) {
        const int code = Run("--documents " + Docs() + " --frames 600",
                             "env -u SDL_VIDEODRIVER " + c.Environment + " SDL_AUDIODRIVER=dummy");
        const std::string out = ReadText(dir / "out.txt");
        EXPECT_NE(code, 0) << out;
        EXPECT_NE(out.find(c.Cause), std::string::npos) << out;
        EXPECT_EQ(out.find(c.WrongCause), std::string::npos) << out;
        EXPECT_NE(out.find("--headless"), std::string::npos) << out;
    }
}

// Without --documents the files go where the desktop keeps them: the saves and achievements under
// the data home, the settings under the config home, the log under the state home.
TEST_F(DesktopRunTest, FilesGoWhereTheDesktopKeepsThem) {
    const fs::path home = dir / "home";
    const std::string environment = "env -u EMBER_DOCUMENTS HOME=" + home.string() +
                                    " XDG_DATA_HOME= XDG_CONFIG_HOME=" + (dir / "config").string() +
                                    " XDG_STATE_HOME= ";
    const std::string script = Script("input.txt",
                                      "500 key tap Down\n510 key tap Enter\n540 key tap Down\n"
                                      "550 key tap Left\n");
    ASSERT_EQ(Run("--headless --deterministic --seed 4 --frames 600 --input " + script, environment), 0)
        << ReadText(dir / "out.txt");
    EXPECT_TRUE(fs::exists(dir / "config" / "emberfall" / game::save::FileSettings));
    EXPECT_TRUE(fs::exists(home / ".local" / "share" / "emberfall" / game::save::FileAchievements));
    EXPECT_TRUE(fs::exists(home / ".local" / "state" / "emberfall" / "game.log"));
    EXPECT_FALSE(fs::exists(home / ".local" / "share" / "emberfall" / game::save::FileSettings));
    EXPECT_FALSE(fs::exists(home / ".local" / "share" / "emberfall" / "game.log"));
}

// Options > Controls, a pass over the twelve rows (Dash to O among them), back to the general rows
// with the arrows although Up and Down now sit on W and S, the full-screen row switched with the
// right arrow, then F11 and Alt+Enter: the settings file holds every key and the last mode, and
// the next start opens in that mode and keeps them all.
TEST_F(DesktopRunTest, EveryReboundKeyAndTheScreenModeOutliveARestart) {
    std::string lines = "500 key tap Down\n510 key tap Enter\n540 key tap Up\n550 key tap Enter\n560 key tap Space\n";
    const char* keys[12] = {"W", "Q", "S", "E", "K", "X", "C", "V", "F", "O", "G", "H"};
    for (int row = 0; row < 12; ++row) lines += std::to_string(580 + 10 * row) + " key tap " + keys[row] + "\n";
    lines +=
        "720 key tap Escape\n730 key tap Down\n740 key tap Right\n"         // the full-screen row: off
        "760 key tap F11\n"                                                 // on
        "780 key down RightAlt\n781 key tap Enter\n783 key up RightAlt\n";  // off
    const std::string script = Script("rebind.txt", lines);
    ASSERT_EQ(Run("--headless --deterministic --seed 4 --frames 820 --documents " + Docs() + " --input " + script), 0)
        << ReadText(dir / "out.txt");
    std::vector<uint8_t> b = Settings();
    ASSERT_EQ(b.size(), game::SettingsFile::SettingsFileSize) << ReadText(dir / "docs" / "game.log");
    const struct {
        size_t Offset;
        char Key;
        const char* Row;
    } stored[] = {{9, 'Q', "left"},  {13, 'E', "right"},  {17, 'W', "up"},       {21, 'S', "down"},
                  {29, 'K', "jump"}, {45, 'G', "beacon"}, {49, 'H', "teleport"}, {58, 'O', "dash"}};
    for (const auto& s : stored) EXPECT_EQ(IntAt(b, s.Offset), s.Key) << s.Row;
    EXPECT_EQ(b[0], 0) << "the last switch left a window";
    const std::string log = ReadText(dir / "docs" / "game.log");
    EXPECT_NE(log.find("screen mode: full screen"), std::string::npos) << "a first start is full screen";

    // The next start reads it all back: it opens in a window, and its own shutdown writes the same.
    ASSERT_EQ(Run("--headless --deterministic --seed 4 --frames 300 --documents " + Docs()), 0)
        << ReadText(dir / "out.txt");
    EXPECT_EQ(Settings(), b);
    const std::string again = ReadText(dir / "docs" / "game.log");
    EXPECT_NE(again.rfind("screen mode: window"), std::string::npos);
    EXPECT_GT(again.rfind("screen mode: window"), again.rfind("screen mode: full screen"));
}

// From play, the pause menu's last row (Up from the first item, confirmed twice) saves the game as
// quitting does and goes back to the title, whose back key then ends the game.
TEST_F(DesktopRunTest, PlayIsLeftForTheTitleAndTheTitleEndsTheGame) {
    game::SlotData d = game::test::SlotHoldingLoadFigures("today", "0:30:00", "12%");
    d.CheckpointLevel = game::levelname::LevelNameStart;
    d.CheckpointSong = game::song::SongOpening;
    d.StoryProgress = game::StoryBeat::WickGaveHisGift;
    d.VisitedLevels = {game::levelname::LevelNameStart};
    fw::Storage::SetDocumentsFolder(Docs());
    const std::string slot = game::SaveFolder::SlotPath(1);
    fw::Storage::SetDocumentsFolder("");
    ASSERT_TRUE(fw::Storage::WriteAllBytes(slot, game::SlotFile::Write(d, game::SavePassphrase::Get())));

    const std::string script = Script("quit.txt",
                                      "500 key tap Enter\n540 key tap Enter\n"  // continue slot 1
                                      "760 key tap Escape\n780 key tap Up\n790 key tap Enter\n800 key tap Enter\n"
                                      "1250 key tap Back\n");
    const fs::path late = dir / "late.png";
    ASSERT_EQ(Run("--headless --deterministic --seed 4 --frames 1500 --documents " + Docs() + " --input " + script +
                  " --screenshot-at 1400:" + late.string()),
              0)
        << ReadText(dir / "out.txt");
    const std::string log = ReadText(dir / "docs" / "game.log");
    const size_t play = log.find("level loaded: start.tmx");
    ASSERT_NE(play, std::string::npos) << log;
    const size_t saved = log.find("saved", play);
    EXPECT_NE(saved, std::string::npos) << "leaving play saves the slot\n" << log;
    EXPECT_NE(log.find("level loaded: title.tmx", play), std::string::npos) << "back on the title\n" << log;
    EXPECT_FALSE(fs::exists(late)) << "the title's back key ended the game";
}

}  // namespace
