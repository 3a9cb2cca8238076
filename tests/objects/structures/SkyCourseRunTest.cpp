// The game binary, headless, on the sky course: a slot continued there puts the player on the first
// floor. He walks onto the ferry waiting at the edge of the first pit; it carries him across, and he
// walks off onto the next floor. Falling into the pit would bring him back at the start.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "GameBinary.h"
#include "TestFiles.h"
#include "TitleKeys.h"
#include "fw/Storage.h"
#include "names/LogNames.h"
#include "progress/StoryRooms.h"
#include "shell/SaveFolder.h"
#include "shell/SavePassphrase.h"
#include "shell/SlotFile.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSkyCourseRoom = "sky_course.tmx";

using testfiles::ReadText;

class SkyCourseRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(EMBER_TEST_TMP) / "objects-sky-course";
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "docs");
        fw::Storage::SetDocumentsFolder((dir_ / "docs").string());
        game::SlotData seed;
        seed.Summary = {"seeded", "0:01:00", "1%", "0", "0", "0", "0"};
        seed.Lives = 15;
        // Saved at the story value the rooms' table opens the course at.
        const game::story::RoomRange* course = game::story::RoomOf(kSkyCourseRoom);
        ASSERT_NE(course, nullptr);
        seed.StoryProgress = course->First;
        seed.CheckpointLevel = kSkyCourseRoom;
        seed.VisitedLevels = {kSkyCourseRoom};
        ASSERT_TRUE(fw::Storage::WriteAllBytes(game::SaveFolder::SlotPath(1),
                                               game::SlotFile::Write(seed, game::SavePassphrase::Get())));
    }
    void TearDown() override { fw::Storage::SetDocumentsFolder(""); }

    // One run: continue the slot on the title, then the given input, its frames counted as if play
    // had begun at 300; screenshots at the given frames (counted the same way).
    int Run(const std::string& input, int frames, std::initializer_list<int> shotFrames) {
        std::ofstream(dir_ / "run.txt") << titlekeys::ContinueSlot1
                                        << titlekeys::Shifted(input, titlekeys::ContinueShift);
        gamebinary::Headless run{.Frames = frames + titlekeys::ContinueShift,
                                 .Seed = 2,
                                 .Deterministic = false,
                                 .Documents = dir_ / "docs",
                                 .Input = dir_ / "run.txt",
                                 .LastShot = dir_ / "sky_end.png"};
        for (int frame : shotFrames)
            run.ShotsAt.emplace_back(frame + titlekeys::ContinueShift,
                                     dir_ / ("sky_" + std::to_string(frame) + ".png"));
        return gamebinary::Run(run, dir_ / "run.out");
    }

    fs::path dir_;
};

TEST_F(SkyCourseRunTest, TheFerryCarriesThePlayerOverTheFirstPit) {
    const std::string input = "360 key down Right\n380 key up Right\n560 key down Right\n590 key up Right\n";
    ASSERT_EQ(Run(input, 640, {400, 480, 560}), 0) << ReadText(dir_ / "run.out");
    const std::string log = ReadText(dir_ / "docs" / "game.log");
    EXPECT_NE(log.find(game::log::LogLevelLoaded + std::string(kSkyCourseRoom)), std::string::npos) << log;
    EXPECT_EQ(log.find(game::log::LogPlayerRespawnLoad), std::string::npos) << log;
    EXPECT_EQ(log.find(game::log::LogPlayerRespawnInPlace), std::string::npos) << log;
}

}  // namespace
