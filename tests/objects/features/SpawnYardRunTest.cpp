// The game binary, headless, in the spawn yard: a continued slot starts the player past the conveyor
// column; walking on to the far end he starts the chase, and staying there, the band catches him and
// he comes back.
#include <string>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "names/LogNames.h"
#include "objects/ContinuedSlotRun.h"

namespace {

using testfiles::ReadText;

class SpawnYardRunTest : public game::test::ContinuedSlotRun {
protected:
    SpawnYardRunTest() : ContinuedSlotRun("objects-spawn-yard") {}
    void SetUp() override {
        ContinuedSlotRun::SetUp();
        WriteSlot(SeedIn("spawn_yard.tmx"));
    }
};

TEST_F(SpawnYardRunTest, WalkingToTheFarEndStartsTheChaseThatCatchesAPlayerWhoStays) {
    // Right held all the way, with a hop every 40 frames over the low step.
    std::string walk = "360 key down Right\n";
    for (int frame = 380; frame < 560; frame += 40)
        walk += std::to_string(frame) + " key down Z\n" + std::to_string(frame + 12) + " key up Z\n";
    ASSERT_EQ(Run("walk", walk, 640, ShotAt(380, "column") + ShotAt(470, "chase")), 0) << ReadText(dir_ / "walk.out");
    const std::string log = ReadText(dir_ / "docs" / "game.log");
    EXPECT_NE(log.find(game::log::LogLevelLoaded + std::string("spawn_yard.tmx")), std::string::npos) << log;
    EXPECT_TRUE(log.find(game::log::LogPlayerRespawnInPlace) != std::string::npos ||
                log.find(game::log::LogPlayerRespawnLoad) != std::string::npos)
        << "the band caught him at the far wall\n"
        << log;
}

}  // namespace
