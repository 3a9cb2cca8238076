// The game binary, headless: a new game from the title, the player walks left through the start room,
// jumping over the log on the way, to the west wall, steps back to the door beside it and opens it:
// it leads into the grotto. The log names both rooms and a screenshot of each is taken (at the door,
// then inside the grotto).
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "GameBinary.h"
#include "TestFiles.h"
#include "TitleKeys.h"

namespace {

namespace fs = std::filesystem;

using testfiles::ReadText;

TEST(WalkThroughExitRunTest, NewGameWalksAndJumpsThroughTheDoorIntoTheGrotto) {
    const fs::path dir = fs::path(EMBER_TEST_TMP) / "gameplay-walk-through-exit";
    fs::remove_all(dir);
    fs::create_directories(dir / "docs");
    // Frames as counted from the start of play (which began at 300 before the title had its intro).
    constexpr int Shift = titlekeys::NewGamePlayFrame - 300;
    std::ofstream(dir / "input.txt") << titlekeys::NewGame
                                     << titlekeys::Shifted(
                                            "# run left jumping to the west wall, step back right in\n"
                                            "# front of the door, then the action key\n"
                                            "400 key down Left\n430 key tap Z\n460 key tap Z\n"
                                            "490 key tap Z\n520 key tap Z\n550 key tap Z\n"
                                            "760 key up Left\n761 key down Right\n773 key up Right\n"
                                            "800 key tap Space\n",
                                            Shift);
    const gamebinary::Headless run{.Frames = 910 + Shift,
                                   .Documents = dir / "docs",
                                   .Input = dir / "input.txt",
                                   .ShotsAt = {{795 + Shift, dir / "first.png"}, {900 + Shift, dir / "second.png"}}};
    ASSERT_EQ(gamebinary::Run(run, dir / "out.txt"), 0) << ReadText(dir / "out.txt");
    const std::string log = ReadText(dir / "docs" / "game.log");
    const size_t start = log.find("level loaded: start.tmx");
    const size_t next = log.find("level loaded: ember_grotto.tmx");
    ASSERT_NE(start, std::string::npos) << log;
    ASSERT_NE(next, std::string::npos) << log;
    EXPECT_LT(start, next);
    const std::string first = ReadText(dir / "first.png");
    const std::string second = ReadText(dir / "second.png");
    EXPECT_GT(first.size(), 1000u);
    EXPECT_GT(second.size(), 1000u);
    EXPECT_NE(first, second);
}

}  // namespace
