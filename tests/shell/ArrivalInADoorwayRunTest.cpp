// The game binary, headless: each prepared save that continues in a boss room's doorway (the
// gatehouse's checkpoint stands under its door, the gate boss's arena is entered under its door) is
// started from the title's saved-games page, and the action key is pressed every 25 frames, through
// the arrival's lines and many presses more. The door he stands in waits for him to step off it: no
// press takes him back out, and the room's fight starts.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "GameBinary.h"
#include "TestFiles.h"
#include "names/LogNames.h"
#include "names/StoryBeat.h"

namespace {

namespace fs = std::filesystem;

using testfiles::ReadText;

constexpr int FirstPress = 760;  // a frame after the continue's arrival
constexpr int Presses = 40;
constexpr int PressEvery = 25;  // frames
constexpr int Frames = FirstPress + Presses * PressEvery + 60;

TEST(ArrivalInADoorwayRunTest, NoPressOfTheActionKeyTakesThePlayerBackOutThroughTheDoorHeArrivedIn) {
    const struct {
        const char* Save;
        int Downs;  // presses of Down on the saved-games page (which opens on its first save) that pick it
        const char* Room;
        int FightStory;  // the story value the arrival starts the fight at
    } saves[] = {{"01_before_the_crusher", 0, "gatehouse.tmx", game::StoryBeat::CrusherFightStarted},
                 {"02_before_the_gate_boss", 1, "gate_boss.tmx", game::StoryBeat::GateBossFightStarted}};
    for (const auto& save : saves) {
        SCOPED_TRACE(save.Save);
        const fs::path dir = fs::path(EMBER_TEST_TMP) / "shell-arrival-in-a-doorway" / save.Save;
        fs::remove_all(dir);
        fs::create_directories(dir / "docs");
        {
            std::ofstream input(dir / "input.txt");
            input << "# the title's saved-games page, the save, then the action key again and again\n"
                  << "500 key tap Escape\n";
            for (int i = 0; i < save.Downs; ++i) input << 530 + 15 * i << " key tap Down\n";
            input << "560 key tap Enter\n";
            for (int i = 0; i < Presses; ++i) input << FirstPress + PressEvery * i << " key tap Space\n";
        }
        const gamebinary::Headless run{.Frames = Frames, .Documents = dir / "docs", .Input = dir / "input.txt"};
        ASSERT_EQ(gamebinary::Run(run, dir / "out.txt"), 0) << ReadText(dir / "out.txt");
        const std::string log = ReadText(dir / "docs" / "game.log");
        const size_t arrived = log.find(std::string("level loaded: ") + save.Room);
        ASSERT_NE(arrived, std::string::npos) << log;
        EXPECT_NE(log.find(game::log::LogStoryValue + std::to_string(save.FightStory), arrived), std::string::npos)
            << log;
        EXPECT_EQ(log.find("loading level:", arrived), std::string::npos) << "he left the room:\n" << log;
    }
}

}  // namespace
