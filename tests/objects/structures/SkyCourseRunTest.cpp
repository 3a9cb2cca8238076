// The game binary, headless, on the sky course: a slot continued there puts the player on the first
// floor. He walks onto the ferry waiting at the edge of the first pit; it carries him across, and he
// walks off onto the next floor. Falling into the pit would bring him back at the start.
#include <string>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "names/LogNames.h"
#include "objects/ContinuedSlotRun.h"

namespace {

constexpr const char* MapOfTheCourse = "sky_course.tmx";

using testfiles::ReadText;

class SkyCourseRunTest : public game::test::ContinuedSlotRun {
protected:
    SkyCourseRunTest() : ContinuedSlotRun("objects-sky-course") {}
    // A slot saved on the course, at the story value the rooms' table opens it at.
    void SetUp() override {
        ContinuedSlotRun::SetUp();
        WriteSlot(SeedIn(MapOfTheCourse));
    }
};

TEST_F(SkyCourseRunTest, TheFerryCarriesThePlayerOverTheFirstPit) {
    const std::string input = "360 key down Right\n380 key up Right\n560 key down Right\n590 key up Right\n";
    const std::string shots = ShotAt(400, "sky_400") + ShotAt(480, "sky_480") + ShotAt(560, "sky_560");
    ASSERT_EQ(Run("run", input, 640, shots), 0) << ReadText(dir_ / "run.out");
    const std::string log = ReadText(dir_ / "docs" / "game.log");
    EXPECT_NE(log.find(game::log::LogLevelLoaded + std::string(MapOfTheCourse)), std::string::npos) << log;
    EXPECT_EQ(log.find(game::log::LogPlayerRespawnLoad), std::string::npos) << log;
    EXPECT_EQ(log.find(game::log::LogPlayerRespawnInPlace), std::string::npos) << log;
}

}  // namespace
