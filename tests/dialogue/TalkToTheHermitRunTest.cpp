// The game binary, headless: a new game from the title, the player walks left from the warp station
// (a jump over the log) to the camp's elder, whose talk starts the story (1); then right (over the log
// and up onto the warp station's step) through the camp's door into the hermit's hollow, along its
// shelf and up the steps to the hermit on her landing, and talks to her, pressing the action key
// through her ten lines; her last line marks the way on the map and sets the story value (2), which
// the log reports; the game is first saved after it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "TestFiles.h"
#include "TitleKeys.h"
#include "names/LogNames.h"
#include "names/StoryBeat.h"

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
                     "# left over the log to the elder, talking as soon as he is in reach\n"
                     "400 key down Left\n515 key down Z\n533 key up Z\n600 key up Left\n"
                     "# right over the log and onto the station's step to the camp's door, in\n"
                     "980 key down Right\n1030 key down Z\n1048 key up Z\n1120 key down Z\n1138 key up Z\n"
                     "1270 key up Right\n"
                     "# right along the shelf and up the three steps onto her landing, hopping, to her; talk\n"
                     "1330 key down Right\n1390 key down Z\n1400 key up Z\n1414 key down Z\n1424 key up Z\n"
                     "1438 key down Z\n1448 key up Z\n1462 key down Z\n1472 key up Z\n1496 key up Right\n"
                     "1516 key tap Space\n",
                     shift);
        // Each line takes two presses: one shows it whole, the next puts it away.
        for (int i = 0; i < 40; ++i) input << 570 + shift + 10 * i << " key tap Space\n";
        for (int i = 0; i < 8; ++i) input << 1240 + shift + 8 * i << " key tap Space\n";
        for (int i = 0; i < 24; ++i) input << 1566 + shift + 20 * i << " key tap Space\n";
    }
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 " + std::string(EMBER_GAME_BINARY) + " --headless --deterministic --frames " +
        std::to_string(2040 + shift) + " --seed 1 --documents " + (dir / "docs").string() + " --input " +
        (dir / "input.txt").string() + " --screenshot-at " + std::to_string(1530 + shift) + ":" +
        (dir / "talking.png").string() + " --screenshot-at " + std::to_string(2030 + shift) + ":" +
        (dir / "after.png").string() + " > " + (dir / "out.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadText(dir / "out.txt");
    const std::string log = ReadText(dir / "docs" / "game.log");
    ASSERT_NE(log.find(game::log::LogStoryValue + std::to_string(game::StoryBeat::SentToTheTerminal)),
              std::string::npos)
        << log;
    const size_t hollow = log.find("level loaded: hermit_hollow.tmx");
    ASSERT_NE(hollow, std::string::npos) << log;
    const size_t story = log.find(game::log::LogStoryValue + std::to_string(game::StoryBeat::SentToTheHermit), hollow);
    ASSERT_NE(story, std::string::npos) << log;
    // The slot is first written once the story is past its first steps: nothing is saved before her
    // talk moves it on, and the quit at the run's end writes it.
    const std::string saving = "saving to " + (dir / "docs" / "slot1.sav").string();
    EXPECT_GT(log.find(saving), story) << log;
    EXPECT_NE(log.find(saving), std::string::npos) << log;
    EXPECT_EQ(log.find("save failed"), std::string::npos) << log;
    const std::string talking = ReadText(dir / "talking.png");
    const std::string after = ReadText(dir / "after.png");
    EXPECT_GT(talking.size(), 1000u);
    EXPECT_NE(talking, after) << "the box shows while she talks and is gone after";
}

}  // namespace
