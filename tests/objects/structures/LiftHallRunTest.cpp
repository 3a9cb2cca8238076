// The game binary, headless, in the lift hall: a slot continued with the player standing on the
// elevator's car on the hall's floor. The action button rides him up to the gallery; walking on he
// passes the checkpoint there and runs into the spike pit; the respawn brings him back at the
// checkpoint, which the slot now names.
#include <string>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "names/LogNames.h"
#include "objects/ContinuedSlotRun.h"
#include "progress/ProgressRecord.h"

namespace {

const std::string MapOfTheLifts = "lift_hall.tmx";
// On the car at the hall's floor (its top 4 units above the floor at y 1408).
constexpr int OnTheCarX = 530;
constexpr int OnTheCarY = 1344;
// Where the gallery's first checkpoint brings him back: its ledge at (772, 744), less (4, 64).
constexpr int CheckpointX = 768;
constexpr int CheckpointY = 680;

using testfiles::ReadText;

class LiftHallRunTest : public game::test::ContinuedSlotRun {
protected:
    LiftHallRunTest() : ContinuedSlotRun("objects-lift-hall") {}

    void Seed() {
        game::SlotData seed = SeedIn(MapOfTheLifts);
        seed.CheckpointMarker = game::ProgressCheckpointMark;
        seed.CheckpointX = OnTheCarX;
        seed.CheckpointY = OnTheCarY;
        WriteSlot(seed);
    }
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
    ASSERT_EQ(Run("ride", input, 1080, ShotAt(520, "riding") + ShotAt(700, "gallery") + ShotAt(750, "checkpoint")), 0)
        << ReadText(dir_ / "ride.out");
    const std::string log = ReadText(dir_ / "docs" / "game.log");
    EXPECT_EQ(Count(log, game::log::LogLevelLoaded + MapOfTheLifts), 2) << log;
    EXPECT_EQ(Count(log, game::log::LogPlayerRespawnLoad + MapOfTheLifts), 1) << log;
    const game::SlotData slot = ReadSlot();
    EXPECT_EQ(slot.CheckpointLevel, MapOfTheLifts);
    EXPECT_EQ(slot.CheckpointX, CheckpointX);
    EXPECT_EQ(slot.CheckpointY, CheckpointY);
    EXPECT_EQ(slot.CheckpointMarker, game::ProgressCheckpointMark);
}

}  // namespace
