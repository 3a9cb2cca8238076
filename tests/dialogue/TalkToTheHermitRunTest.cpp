// The game binary, headless: a new game from the title, the player walks left from the warp station
// (a jump over the log) to the camp's elder, whose talk starts the story (1); then right (over the log
// and up onto the warp station's step) through the camp's door into the hermit's hollow, along its
// shelf and up the steps to the hermit on her landing, and talks to her, pressing the action key
// through her ten lines; her last line marks the way on the map and sets the story value (2), which
// the log reports; the game is first saved after it.
#include <string>

#include <gtest/gtest.h>

#include "GameBinary.h"
#include "TestFiles.h"
#include "names/LogNames.h"
#include "names/StoryBeat.h"

namespace {

using testfiles::ReadText;

TEST(TalkToTheHermitRunTest, HerScriptRunsToItsLastLineAndSetsTheStory) {
    const gamebinary::NewGame game("dialogue-talk-to-the-hermit");
    std::string input =
        "# left over the log to the elder, talking as soon as he is in reach\n"
        "400 key down Left\n515 key down Z\n533 key up Z\n600 key up Left\n"
        "# right over the log and onto the station's step to the camp's door, in\n"
        "980 key down Right\n1030 key down Z\n1048 key up Z\n1120 key down Z\n1138 key up Z\n"
        "1270 key up Right\n"
        "# right along the shelf and up the three steps onto her landing, hopping, to her; talk\n"
        "1330 key down Right\n1390 key down Z\n1400 key up Z\n1414 key down Z\n1424 key up Z\n"
        "1438 key down Z\n1448 key up Z\n1462 key down Z\n1472 key up Z\n1496 key up Right\n"
        "1516 key tap Space\n";
    // Each line takes two presses: one shows it whole, the next puts it away.
    for (int i = 0; i < 40; ++i) input += std::to_string(570 + 10 * i) + " key tap Space\n";
    for (int i = 0; i < 8; ++i) input += std::to_string(1240 + 8 * i) + " key tap Space\n";
    for (int i = 0; i < 24; ++i) input += std::to_string(1566 + 20 * i) + " key tap Space\n";
    ASSERT_EQ(game.Run(input, 2040, {{1530, "talking.png"}, {2030, "after.png"}}), 0) << game.Output();
    const std::string log = game.Log();
    ASSERT_NE(log.find(game::log::LogStoryValue + std::to_string(game::StoryBeat::SentToTheTerminal)),
              std::string::npos)
        << log;
    const size_t hollow = log.find("level loaded: hermit_hollow.tmx");
    ASSERT_NE(hollow, std::string::npos) << log;
    const size_t story = log.find(game::log::LogStoryValue + std::to_string(game::StoryBeat::SentToTheHermit), hollow);
    ASSERT_NE(story, std::string::npos) << log;
    // The slot is first written once the story is past its first steps: nothing is saved before her
    // talk moves it on, and the quit at the run's end writes it.
    const std::string saving = "saving to " + (game.Dir / "docs" / "slot1.sav").string();
    EXPECT_GT(log.find(saving), story) << log;
    EXPECT_NE(log.find(saving), std::string::npos) << log;
    EXPECT_EQ(log.find("save failed"), std::string::npos) << log;
    const std::string talking = ReadText(game.Dir / "talking.png");
    const std::string after = ReadText(game.Dir / "after.png");
    EXPECT_GT(talking.size(), 1000u);
    EXPECT_NE(talking, after) << "the box shows while she talks and is gone after";
}

}  // namespace
