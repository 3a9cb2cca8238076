// The game binary, headless, in the lift hall: a slot continued with the player standing on the
// elevator's car on the hall's floor. The action button rides him up to the gallery; walking on he
// passes the checkpoint there and runs into the spike pit; the respawn brings him back at the
// checkpoint, which the slot now names.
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
#include "progress/ProgressRecord.h"
#include "shell/SaveFolder.h"
#include "shell/SavePassphrase.h"
#include "shell/SlotFile.h"

namespace {

namespace fs = std::filesystem;

const std::string kRoom = "lift_hall.tmx";
// On the car at the hall's floor (its top 4 units above the floor at y 1408).
constexpr int kOnTheCarX = 530;
constexpr int kOnTheCarY = 1344;
// Where the gallery's first checkpoint brings him back: its ledge at (772, 744), less (4, 64).
constexpr int kCheckpointX = 768;
constexpr int kCheckpointY = 680;

using testfiles::ReadText;

class LiftHallRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(EMBER_TEST_TMP) / "objects-lift-hall";
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "docs");
        fw::Storage::SetDocumentsFolder((dir_ / "docs").string());
        slotPath_ = game::SaveFolder::SlotPath(1);
    }
    void TearDown() override { fw::Storage::SetDocumentsFolder(""); }

    void Seed() {
        game::SlotData seed;
        seed.Summary = {"seeded", "0:01:00", "1%", "0", "0", "0", "0"};
        seed.Lives = 15;
        seed.MaxHealth = 12;
        seed.MaxEnergy = 9;
        seed.StoryProgress = 5;  // saves are made only once the story is under way
        seed.CheckpointLevel = kRoom;
        seed.CheckpointMarker = game::ProgressCheckpointMark;
        seed.CheckpointX = kOnTheCarX;
        seed.CheckpointY = kOnTheCarY;
        seed.VisitedLevels = {kRoom};
        ASSERT_TRUE(fw::Storage::WriteAllBytes(slotPath_, game::SlotFile::Write(seed, game::SavePassphrase::Get())));
    }

    int Run(const std::string& input, int frames, const std::string& shots) {
        std::ofstream(dir_ / "input.txt")
            << titlekeys::ContinueSlot1 << titlekeys::Shifted(input, titlekeys::ContinueShift);
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + std::string(EMBER_GAME_BINARY) +
                                    " --headless --frames " + std::to_string(frames + titlekeys::ContinueShift) +
                                    " --seed 2 --documents " + (dir_ / "docs").string() + " --input " +
                                    (dir_ / "input.txt").string() + shots + " --screenshot " +
                                    (dir_ / "end.png").string() + " > " + (dir_ / "out.txt").string() + " 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string ShotAt(int frame, const std::string& name) const {
        return " --screenshot-at " + std::to_string(frame + titlekeys::ContinueShift) + ":" +
               (dir_ / (name + ".png")).string();
    }
    game::SlotData ReadSlot() const {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(fw::Storage::ReadAllBytes(slotPath_, bytes));
        game::SlotReadResult r = game::SlotFile::Read(bytes, game::SavePassphrase::Get());
        EXPECT_TRUE(r.Verified()) << r.Error;
        return r.Data;
    }

    fs::path dir_;
    std::string slotPath_;
};

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Play begins at 300 with the arrival at the saved point (about 60 frames); the action button at 400
// starts the ride (about 290 frames of door, travel and door), Right from 720 walks him over the
// checkpoint into the spikes, and is let go before the respawn two seconds after the death.
TEST_F(LiftHallRunTest, RideTheElevatorReachTheCheckpointDieAndComeBackAtIt) {
    Seed();
    const std::string input = "400 key tap Space\n720 key down Right\n840 key up Right\n";
    ASSERT_EQ(Run(input, 1080, ShotAt(520, "riding") + ShotAt(700, "gallery") + ShotAt(750, "checkpoint")), 0)
        << ReadText(dir_ / "out.txt");
    const std::string log = ReadText(dir_ / "docs" / "game.log");
    EXPECT_EQ(Count(log, game::log::LogLevelLoaded + kRoom), 2) << log;
    EXPECT_EQ(Count(log, game::log::LogPlayerRespawnLoad + kRoom), 1) << log;
    const game::SlotData slot = ReadSlot();
    EXPECT_EQ(slot.CheckpointLevel, kRoom);
    EXPECT_EQ(slot.CheckpointX, kCheckpointX);
    EXPECT_EQ(slot.CheckpointY, kCheckpointY);
    EXPECT_EQ(slot.CheckpointMarker, game::ProgressCheckpointMark);
}

}  // namespace
