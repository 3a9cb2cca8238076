// The game binary, headless, in the spawn yard: a continued slot starts the player past the conveyor
// column; walking on to the far end he starts the chase, and staying there, the band catches him and
// he comes back.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "TestFiles.h"
#include "TitleKeys.h"
#include "fw/Storage.h"
#include "names/LogNames.h"
#include "names/StoryBeat.h"
#include "shell/SaveFolder.h"
#include "shell/SavePassphrase.h"
#include "shell/SlotFile.h"

namespace {

namespace fs = std::filesystem;

using testfiles::ReadText;

class SpawnYardRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(EMBER_TEST_TMP) / "objects-spawn-yard";
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "docs");
        fw::Storage::SetDocumentsFolder((dir_ / "docs").string());
        game::SlotData seed;
        seed.Summary = {"seeded", "0:01:00", "1%", "0", "0", "0", "0"};
        seed.Lives = 15;
        seed.MaxHealth = 12;
        seed.MaxEnergy = 9;
        seed.StoryProgress = game::StoryBeat::WickGaveHisGift;  // saves are made only once the story is under way
        seed.CheckpointLevel = "spawn_yard.tmx";
        seed.VisitedLevels = {"spawn_yard.tmx"};
        ASSERT_TRUE(fw::Storage::WriteAllBytes(game::SaveFolder::SlotPath(1),
                                               game::SlotFile::Write(seed, game::SavePassphrase::Get())));
    }
    void TearDown() override { fw::Storage::SetDocumentsFolder(""); }

    // Continue the slot on the title, then the input, its frames counted as if play had begun at 300.
    int Run(const std::string& input, int frames, const std::string& shots) {
        std::ofstream(dir_ / "walk.txt") << titlekeys::ContinueSlot1
                                         << titlekeys::Shifted(input, titlekeys::ContinueShift);
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + std::string(EMBER_GAME_BINARY) +
                                    " --headless --frames " + std::to_string(frames + titlekeys::ContinueShift) +
                                    " --seed 2 --documents " + (dir_ / "docs").string() + " --input " +
                                    (dir_ / "walk.txt").string() + shots + " --screenshot " +
                                    (dir_ / "end.png").string() + " > " + (dir_ / "walk.out").string() + " 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string ShotAt(int frame, const std::string& name) const {
        return " --screenshot-at " + std::to_string(frame + titlekeys::ContinueShift) + ":" +
               (dir_ / (name + ".png")).string();
    }

    fs::path dir_;
};

TEST_F(SpawnYardRunTest, WalkingToTheFarEndStartsTheChaseThatCatchesAPlayerWhoStays) {
    // Right held all the way, with a hop every 40 frames over the low step.
    std::string walk = "360 key down Right\n";
    for (int frame = 380; frame < 560; frame += 40)
        walk += std::to_string(frame) + " key down Z\n" + std::to_string(frame + 12) + " key up Z\n";
    ASSERT_EQ(Run(walk, 640, ShotAt(380, "column") + ShotAt(470, "chase")), 0) << ReadText(dir_ / "walk.out");
    const std::string log = ReadText(dir_ / "docs" / "game.log");
    EXPECT_NE(log.find(game::log::LogLevelLoaded + std::string("spawn_yard.tmx")), std::string::npos) << log;
    EXPECT_TRUE(log.find(game::log::LogPlayerRespawnInPlace) != std::string::npos ||
                log.find(game::log::LogPlayerRespawnLoad) != std::string::npos)
        << "the band caught him at the far wall\n"
        << log;
}

}  // namespace
