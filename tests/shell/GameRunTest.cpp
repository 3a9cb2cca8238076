// Runs the game binary headless from start-up to the title screen and looks at its screenshots
// and its log.
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "GameBinary.h"
#include "TitleKeys.h"
#include "fw/Keys.h"
#include "fw/Storage.h"
#include "fw/Texture2D.h"
#include "names/SaveNames.h"
#include "shell/SettingsFile.h"

namespace {

namespace fs = std::filesystem;

struct Picture {
    int Width = 0, Height = 0;
    std::vector<fw::Color> Pixels;
    fw::Color At(int x, int y) const { return Pixels[static_cast<size_t>(y * Width + x)]; }
    // Share of the pixels inside the rectangle that are not black.
    double LitShare(const fw::Rectangle& r) const {
        int lit = 0;
        for (int y = r.Y; y < r.Y + r.Height; ++y)
            for (int x = r.X; x < r.X + r.Width; ++x) {
                const fw::Color c = At(x, y);
                lit += (c.R + c.G + c.B) > 30;
            }
        return static_cast<double>(lit) / (r.Width * r.Height);
    }
};

Picture Load(const fs::path& path) {
    Picture p;
    std::shared_ptr<fw::Texture2D> t = fw::Texture2D::FromFile(path.string(), path.string());
    if (!t) return p;
    p.Width = t->Width();
    p.Height = t->Height();
    p.Pixels = t->GetData();
    return p;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class GameRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test: CTest runs the tests of this file side by side.
        dir_ = fs::path(EMBER_TEST_TMP) /
               (std::string("shell-game-run-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    // Runs the game; the exit code, or -1 when it did not exit normally.
    // `wrapper` goes before the binary (a time limit, say).
    int Run(const std::string& arguments, const std::string& wrapper = "") {
        return gamebinary::Run(arguments, dir_ / "out.txt", wrapper);
    }
    fs::path dir_;
};

TEST_F(GameRunTest, StartsWithTheSplashAndReachesTheTitleScreen) {
    const fs::path splash = dir_ / "splash.png";
    const fs::path title = dir_ / "title.png";
    const fs::path docs = dir_ / "docs";
    // The content thread starts on update 201; --deterministic lets it finish before the next
    // frame, so the title shows from about frame 240 once the fade has run.
    const int code = Run("--headless --deterministic --seed 5 --frames 300 --documents " + docs.string() +
                         " --screenshot-at 150:" + splash.string() + " --screenshot-at 300:" + title.string());
    ASSERT_EQ(code, 0) << ReadAll(dir_ / "out.txt");

    const Picture s = Load(splash);
    const Picture t = Load(title);
    // The headless back buffer is the 16:9 picture itself, without a band below it.
    ASSERT_EQ(s.Width, 1280);
    ASSERT_EQ(s.Height, 720);
    ASSERT_EQ(t.Width, 1280);
    ASSERT_EQ(t.Height, 720);

    const fw::Rectangle picture(0, 0, 1280, 720);
    // The splash: a black screen with the small figure and the loading text in its middle.
    EXPECT_LT(s.LitShare(picture), 0.05);
    EXPECT_GT(s.LitShare(fw::Rectangle(590, 338, 100, 100)), 0.2);
    // The title: the title level fills the picture, down to the back buffer's last rows.
    EXPECT_GT(t.LitShare(picture), 0.5);
    EXPECT_GT(t.LitShare(fw::Rectangle(0, 620, 1280, 100)), 0.3);

    const std::string log = ReadAll(docs / "game.log");
    EXPECT_NE(log.find("content loaded"), std::string::npos) << log;
    EXPECT_NE(log.find("splash done"), std::string::npos) << log;
}

TEST_F(GameRunTest, ConfirmOnTheTitleStartsPlayOnTheStartLevel) {
    const fs::path script = dir_ / "input.txt";
    std::ofstream(script) << titlekeys::NewGame;
    const fs::path docs = dir_ / "docs";
    ASSERT_EQ(Run("--headless --deterministic --frames " + std::to_string(titlekeys::NewGamePlayFrame + 10) +
                  " --documents " + docs.string() + " --input " + script.string()),
              0)
        << ReadAll(dir_ / "out.txt");
    const std::string log = ReadAll(docs / "game.log");
    const size_t title = log.find("level loaded: title.tmx");
    const size_t start = log.find("level loaded: start.tmx");
    ASSERT_NE(title, std::string::npos) << log;
    ASSERT_NE(start, std::string::npos) << log;
    EXPECT_LT(title, start);
    // Every cue and song played from start-up into play has its sound.
    for (const char* fault : {"unknown cue", "song missing", "sound file missing", "unknown category", "cannot decode"})
        EXPECT_EQ(log.find(fault), std::string::npos) << fault << "\n" << log;
}

// The window loses the focus while the splash shows, before the settings and achievements files
// were read: the save this asks for must leave both files as the player left them. Once they were
// read (the title shows), the next loss of focus saves them with the values read.
TEST_F(GameRunTest, LosingTheFocusBeforeTheFilesAreReadKeepsThem) {
    const fs::path docs = dir_ / "docs";
    fs::create_directories(docs);
    game::SettingsData settings;
    settings.MusicVolume = 30;
    settings.SoundVolume = 10;
    for (size_t i = 0; i < settings.Keys.size(); ++i)
        settings.Keys[i] = static_cast<int>(fw::Keys::A) + static_cast<int>(i);
    std::array<bool, game::SettingsFile::AchievementCount> earned{};
    earned[0] = earned[17] = earned[40] = true;
    const auto write = [](const fs::path& path, const std::vector<uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    const std::vector<uint8_t> settingsBytes = game::SettingsFile::WriteSettings(settings);
    const std::vector<uint8_t> achievementBytes = game::SettingsFile::WriteAchievements(earned);
    write(docs / game::save::FileSettings, settingsBytes);
    write(docs / game::save::FileAchievements, achievementBytes);
    const fs::path script = dir_ / "input.txt";
    std::ofstream(script) << "# alt-tab away from the splash screen and back, then from the title\n"
                             "5 window blur\n8 window focus\n250 window blur\n";
    ASSERT_EQ(Run("--headless --frames 260 --documents " + docs.string() + " --input " + script.string()), 0)
        << ReadAll(dir_ / "out.txt");
    const std::string log = ReadAll(docs / "game.log");
    const size_t skipped = log.find("not read yet");
    EXPECT_NE(skipped, std::string::npos) << log;
    EXPECT_EQ(log.find("not read yet", skipped + 1), std::string::npos) << "the second save wrote them: " << log;
    std::vector<uint8_t> settingsAfter, achievementsAfter;
    ASSERT_TRUE(fw::Storage::ReadAllBytes((docs / game::save::FileSettings).string(), settingsAfter));
    ASSERT_TRUE(fw::Storage::ReadAllBytes((docs / game::save::FileAchievements).string(), achievementsAfter));
    std::optional<game::SettingsData> read = game::SettingsFile::ReadSettings(settingsAfter);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->MusicVolume, 30);
    EXPECT_EQ(read->SoundVolume, 10);
    EXPECT_EQ(read->Keys, settings.Keys);
    EXPECT_EQ(achievementsAfter, achievementBytes);
}

// A named pipe where the log goes (nobody reading it) once held the game before its first frame;
// now the game starts and runs on stderr alone, saying why. The run is bounded by `timeout`, so a
// game that still waits for a reader fails the test rather than hanging it.
TEST_F(GameRunTest, ANamedPipeAtTheLogsNameDoesNotStopTheGame) {
    const fs::path docs = dir_ / "docs";
    fs::create_directories(docs);
    ASSERT_EQ(::mkfifo((docs / "game.log").c_str(), 0600), 0);
    const int code = Run("--headless --deterministic --frames 5 --documents " + docs.string(), "timeout 120 ");
    const std::string out = ReadAll(dir_ / "out.txt");
    EXPECT_EQ(code, 0) << out;
    EXPECT_NE(out.find("not using the log file"), std::string::npos) << out;
    EXPECT_TRUE(fs::is_fifo(docs / "game.log"));
}

TEST_F(GameRunTest, BadOptionIsRefusedWithUsage) {
    EXPECT_EQ(Run("--no-such-option"), 2);
    const std::string out = ReadAll(dir_ / "out.txt");
    EXPECT_NE(out.find("--headless"), std::string::npos) << out;
}

}  // namespace
