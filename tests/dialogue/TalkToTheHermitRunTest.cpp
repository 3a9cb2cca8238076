// The game binary, headless: a new game from the title, the player walks right from the warp station
// through the camp's door into the hermit's hollow, walks up to the hermit and talks to her, pressing
// the action key through her ten lines; her last line marks the way on the map and sets the story
// value, which the log reports.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "TestFiles.h"
#include "TitleKeys.h"

namespace TalkToTheHermitRunTestFile {
namespace {

namespace fs = std::filesystem;

using testfiles::ReadText;

TEST(TalkToTheHermitRunTest, HerScriptRunsToItsLastLineAndSetsTheStory) {
    const fs::path dir = fs::path(EMBER_TEST_TMP) / "dialogue-talk-to-the-hermit";
    fs::remove_all(dir);
    fs::create_directories(dir / "docs");
    // Frames as counted from the start of play (which began at 300 before the title had its intro).
    constexpr int shift = titlekeys::NewGamePlayFrame - 300;
    {
        std::ofstream input(dir / "input.txt");
        input << titlekeys::NewGame
              << titlekeys::Shifted(
                     "# right to the camp's door, in, right to the hermit, talk\n"
                     "400 key down Right\n472 key up Right\n480 key tap Space\n"
                     "700 key down Right\n810 key up Right\n830 key tap Space\n",
                     shift);
        // Each line takes two presses: one shows it whole, the next puts it away.
        for (int i = 0; i < 24; ++i) input << 900 + shift + 20 * i << " key tap Space\n";
    }
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + std::string(EMBER_GAME_BINARY) +
                                " --headless --deterministic --frames " + std::to_string(1420 + shift) +
                                " --seed 1 --documents " + (dir / "docs").string() + " --input " +
                                (dir / "input.txt").string() + " --screenshot-at " + std::to_string(895 + shift) + ":" +
                                (dir / "talking.png").string() + " --screenshot-at " + std::to_string(1410 + shift) +
                                ":" + (dir / "after.png").string() + " > " + (dir / "out.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadText(dir / "out.txt");
    const std::string log = ReadText(dir / "docs" / "game.log");
    const size_t hollow = log.find("level loaded: hermit_hollow.tmx");
    ASSERT_NE(hollow, std::string::npos) << log;
    const size_t story = log.find("story value: 2", hollow);
    EXPECT_NE(story, std::string::npos) << log;
    const std::string talking = ReadText(dir / "talking.png");
    const std::string after = ReadText(dir / "after.png");
    EXPECT_GT(talking.size(), 1000u);
    EXPECT_NE(talking, after) << "the box shows while she talks and is gone after";
}

}  // namespace
}  // namespace TalkToTheHermitRunTestFile
